/*
 * Copies the pixels of the camera's texture, blends the stamp into them and shows the result as a
 * new texture. The window adds its back action when enabled and removes it when disabled, so the
 * two stay paired.
 */
#include "garage/photo/gui_photo_window.h"

#include "garage/photo/garage_photo.h"
#include "garage/widgets/showing.h"
#include "platform/render/texture.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_input_field.h"
#include "platform/ui/ui_image.h"

namespace karvoss {
namespace {

constexpr int kStampShift = 30;  // Pixels, to the left and downwards.

Color Blend(Color stamp, Color photo) {
  const Vec4 mixed = stamp.ToVec4() * stamp.a + photo.ToVec4() * (1 - stamp.a * stamp.a);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

}  // namespace

KV_REGISTER(GUIPhotoWindow);

void GUIPhotoWindow::OnCreate() { closeButton->onClick += {this, &GUIPhotoWindow::Close}; }

void GUIPhotoWindow::OnEnable() {
  content->SetText("");
  AddBackAction({this, &GUIPhotoWindow::Close});
}

void GUIPhotoWindow::OnDisable() { RemoveBackAction({this, &GUIPhotoWindow::Close}); }

void GUIPhotoWindow::SetCapture() {
  // The stamp's own image only supplies pixels, and would otherwise appear on top of the one baked
  // in.
  SetShown(icoTexture, false);
  renderTexture->picture = std::make_shared<Texture>(
      CombineTextures(activeRenderTexture->texture->Pixels(), icoTexture->picture->Pixels()));
}

Image GUIPhotoWindow::CombineTextures(Image photo, const Image& overlay) {
  // Rows count upwards from the bottom. With a photo 540 high and an overlay 200 high this is 410,
  // so the stamp fills rows 410 to 509 and leaves 30 free above.
  const int bottom = photo.Height() - overlay.Height() / 2 - kStampShift;
  for (int row = 0; row < overlay.Height() / 2; ++row) {
    for (int column = 0; column < overlay.Width() / 2; ++column) {
      const int x = column - kStampShift;
      const int y = bottom + row;
      // Every second pixel of every second row is taken, which halves the stamp without averaging.
      photo.SetPixel(x, y, Blend(overlay.GetPixel(2 * column, 2 * row), photo.GetPixel(x, y)));
    }
  }
  return photo;
}

}  // namespace karvoss
