#pragma once

#include "platform/scene/node.h"

namespace karvoss {
class Camera;
}

namespace karvoss::Norvane::CameraMotion::Zoom {

// Widens an orthographic view at speed and in the air. Its owner steps it every frame.
class Zoom {
 public:
  float ActivateSpeed = 13;
  float JumpHeight = 7;  // Ground further below than this means the vehicle is in the air.
  Ref<Node> player;      // It carries a body.
  Ref<Camera> MainCamera;
  float CameraMoveSpeedZoom = 3;  // A rate per second.
  float ZoomOnSpeed = 16;
  bool Enabled = false;
  float currentZoom = 0;

  // The whole speed in the plane of the view, not only its horizontal part.
  float SpeedX() const;
  // True in the air.
  bool JumpProcessing() const;

  void Start(Ref<Node> player, Ref<Camera> camera);
  void ZoomTool();
};

}  // namespace karvoss::Norvane::CameraMotion::Zoom
