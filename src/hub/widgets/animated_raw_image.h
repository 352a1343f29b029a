#pragma once

#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class Texture;

// Makes the image on its node cycle through pictures, each wiping in diagonally from a random corner.
class AnimatedRawImage : public Component {
 public:
  enum class AnimType { BottomLeft, BottomRight, TopLeft, TopRight };

  // Shows a private copy of the picture.
  static Ref<AnimatedRawImage> SetTexture(Ref<Node> object, const Texture& picture);
  static void SetAnimatedTextures(Ref<Node> object, std::vector<Asset<Texture>> pictures);
  static void Delete(Ref<Node> object);

 private:
  Routine Cycle();
  Routine Wipe(Asset<Texture> picture, AnimType corner);

  std::shared_ptr<Texture> texture;
  std::vector<Asset<Texture>> textures;
};

}  // namespace karvoss
