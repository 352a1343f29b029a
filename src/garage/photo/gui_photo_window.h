#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GUIGarageRenderTexture;
class Image;
class UiButton;
class UiImage;
class UiInputField;

// Shows the photo just taken, with the game's stamp baked in.
class GUIPhotoWindow : public Component {
 public:
  void SetCapture();

  // Blends the overlay, at half its size, into the photo's top left corner. Its first 60 columns fall off the
  // edge.
  static Image CombineTextures(Image photo, const Image& overlay);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close() { node->SetActive(false); }

  Ref<GUIGarageRenderTexture> activeRenderTexture;
  Ref<UiImage> icoTexture;     // The stamp.
  Ref<UiImage> renderTexture;  // Shows the result.
  Ref<UiButton> closeButton;
  Ref<UiInputField> content;  // The caption.

  KV_FIELDS(GUIPhotoWindow, Component, activeRenderTexture, icoTexture, renderTexture, closeButton, content);
};

}  // namespace karvoss
