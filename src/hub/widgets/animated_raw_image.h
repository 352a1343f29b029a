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

  // Pictures given in content start cycling as the node starts.
  void OnStart() override;

 private:
  Routine Cycle();
  Routine Wipe(Asset<Texture> picture, AnimType corner);

  std::shared_ptr<Texture> texture;
  std::vector<Asset<Texture>> textures;
  int currentImage = -1;  // The picture of the wipe under way.

  KV_FIELDS(AnimatedRawImage, Component, textures, currentImage);
};

}  // namespace karvoss
