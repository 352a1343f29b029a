#pragma once

#include "platform/scene/node.h"

namespace karvoss {
class Camera;
}

namespace karvoss::Norvane::CameraMotion::Offset {

// Moves the camera ahead of a fast vehicle, and up or down only when the vehicle leaves a band of the
// screen. Its owner steps it every frame.
class Offset {
 public:
  float ActivateSpeed = 13;
  Ref<Node> player;  // It carries a body.
  Ref<Camera> MainCamera;
  float xOffsetMax = 0.7f;  // A share of half the screen's width.
  float CameraMoveSpeedOffset = 0.1f;
  float MinYDistance = 0.3f;  // Shares of the screen's height.
  float MaxYDistance = 0.6f;
  bool Enabled = false;
  float xOffset = 0;
  float yOffset = 0;  // The camera's height.
  float pixelHeight = 0;
  float pixelWidth = 0;
  float targetX = 0;

  float SpeedX() const;

  void Start(Ref<Node> player, Ref<Camera> camera);
  void OffsetTool();

 private:
  float LookAhead(float speed) const;
};

}  // namespace karvoss::Norvane::CameraMotion::Offset
