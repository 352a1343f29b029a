#pragma once

#include "devtools/camera_motion/offset.h"
#include "devtools/camera_motion/zoom.h"
#include "platform/scene/component.h"

namespace karvoss {

class Camera;

// Drives the main camera after a vehicle with the look-ahead and the speed zoom.
class CameraExample : public Component {
 public:
  Ref<Node> Player;
  Norvane::CameraMotion::Offset::Offset offset;
  Norvane::CameraMotion::Zoom::Zoom zoom;

  void OnStart() override;
  void OnLateFrame() override;

  KV_FIELDS(CameraExample, Component, Player);
};

// Follows a target in physics steps, and keeps the view within the terrain's extent.
class CameraFollow2D : public Component {
 public:
  Ref<Node> target;
  float delay = 10000;  // A rate per second; this one reaches the goal in every step.
  float distance = 40;
  float maxX = 0;
  float minX = 0;
  float height = 0;  // Of the main camera's view, in units.
  float width = 0;

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  Ref<Camera> cam;

  KV_FIELDS(CameraFollow2D, Component, target, delay, distance);
};

}  // namespace karvoss
