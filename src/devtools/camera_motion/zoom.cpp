/*
 * ZoomTool picks a view size from the speed and a line cast at the ground, then eases the camera's
 * orthographicSize towards it. Without both references and Enabled, which Start sets, it does
 * nothing. The choice lasts in currentZoom, so a speed that matches no rule keeps the previous
 * one.
 */
#include "devtools/camera_motion/zoom.h"

#include "platform/maths/scalar.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace karvoss::Norvane::CameraMotion::Zoom {
namespace {

constexpr float kSlowerBy = 3;  // Below ActivateSpeed less this the narrow view returns.
constexpr float kNarrowerBy = 4;
constexpr float kWiderInTheAir = 1;

}  // namespace

float Zoom::SpeedX() const {
  const Ref<RigidBody> body = player ? player->Get<RigidBody>() : nullptr;
  if (!body) return 0;
  const Vec3 velocity = body->Velocity();
  return glm::length(Vec2{velocity.x, velocity.y});
}

bool Zoom::JumpProcessing() const {
  if (!player) return false;
  const Vec3 from = player->Position();
  // Only the Ground layer can end the jump; other colliders below are ignored.
  return !Physics::Linecast(from, from - Vec3{0, JumpHeight, 0}, LayerMask::Of({"Ground"}));
}

void Zoom::Start(Ref<Node> followed, Ref<Camera> camera) {
  player = followed;
  MainCamera = camera;
  Enabled = true;
}

void Zoom::ZoomTool() {
  if (!player || !Enabled || !MainCamera) return;
  const float speed = SpeedX();
  if (speed > ActivateSpeed) currentZoom = ZoomOnSpeed;
  if (speed < ActivateSpeed - kSlowerBy && !JumpProcessing()) currentZoom = ZoomOnSpeed - kNarrowerBy;
  // Tested last so that the air wins: with ZoomOnSpeed 16 the sizes are 17 in the air, 16 when
  // fast and 12 when slow.
  if (JumpProcessing()) currentZoom = ZoomOnSpeed + kWiderInTheAir;
  const float size = MainCamera->orthographicSize;
  // At a rate of 3, a frame of 0.1 s closes 0.3 of the gap; the clamp stops a long frame from
  // overshooting.
  MainCamera->orthographicSize = size + (currentZoom - size) * Clamp01(CameraMoveSpeedZoom * Time::Delta());
}

}  // namespace karvoss::Norvane::CameraMotion::Zoom
