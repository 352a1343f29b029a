#pragma once

#include "platform/scene/component.h"

// The camera that photographs the car on show, and its button.
namespace karvoss {

class Camera;
class GUIPhotoWindow;
class Texture;
class UiButton;

// Makes the camera on its node draw into a picture instead of the screen.
class GUIGarageRenderTexture : public Component {
 public:
  std::shared_ptr<Texture> texture;

  void OnCreate() override;

 private:
  // Pixels.
  int width = 960;
  int height = 540;

  KV_FIELDS(GUIGarageRenderTexture, Component, width, height);
};

// Shows that picture in the image on its node.
class GUIGaragePhoto : public Component {
 public:
  void OnFrame() override;

 private:
  Ref<GUIGarageRenderTexture> render;

  KV_FIELDS(GUIGaragePhoto, Component, render);
};

class GUIGarageSnapshotManager : public Component {
 public:
  void ClickedCapture() { Start(SetPhoto()); }

  void OnCreate() override;

 private:
  Routine SetPhoto();

  Ref<Camera> photoCam;  // Hidden between photos.
  Ref<UiButton> captureButton;
  Ref<GUIPhotoWindow> photoWindow;

  KV_FIELDS(GUIGarageSnapshotManager, Component, photoCam, captureButton, photoWindow);
};

}  // namespace karvoss
