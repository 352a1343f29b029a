/*
 * Keeps a camera drawing into a texture, shows that texture in an image, and takes a photo when
 * the button is clicked. The photo window reads the same texture, so the camera has to render
 * before SetCapture runs.
 */
#include "garage/photo/garage_photo.h"

#include "garage/photo/gui_photo_window.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"

namespace karvoss {

KV_REGISTER(GUIGarageRenderTexture, GUIGaragePhoto, GUIGarageSnapshotManager);

void GUIGarageRenderTexture::OnCreate() {
  texture = Texture::RenderTarget(width, height);
  node->Get<Camera>()->targetTexture = texture;
}

// Set on each frame, so it does not matter which component is created first.
void GUIGaragePhoto::OnFrame() { node->Get<UiImage>()->picture = render->texture; }

void GUIGarageSnapshotManager::OnCreate() {
  captureButton->onClick += {this, &GUIGarageSnapshotManager::ClickedCapture};
}

Routine GUIGarageSnapshotManager::SetPhoto() {
  co_await EndOfFrame();
  // The camera's node is active just for this one render.
  photoCam->node->SetActive(true);
  photoCam->Render();
  photoCam->node->SetActive(false);
  photoWindow->node->SetActive(true);
  photoWindow->SetCapture();
}

}  // namespace karvoss
