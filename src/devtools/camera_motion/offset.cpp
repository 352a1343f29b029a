/*
 * Start stores the target, the camera and the view's pixel size, and OffsetTool then moves the
 * camera once per call. Sideways it eases towards a point ahead of the target, while the height
 * moves at once, just enough to keep the target inside its band. xOffset and yOffset carry over
 * between calls.
 */
#include "devtools/camera_motion/offset.h"

#include "platform/log/log.h"
#include "platform/maths/scalar.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace karvoss::Norvane::CameraMotion::Offset {
namespace {

constexpr float kSlowerBy = 3;  // Below ActivateSpeed less this the look-ahead eases away.
constexpr float kMiddle = 0.5f;

}  // namespace

float Offset::SpeedX() const {
  const Ref<RigidBody> body = player ? player->Get<RigidBody>() : nullptr;
  return body ? body->Velocity().x : 0;
}

void Offset::Start(Ref<Node> followed, Ref<Camera> camera) {
  player = followed;
  MainCamera = camera;
  const Vec2 pixels = camera->PixelSize();
  pixelWidth = pixels.x;
  pixelHeight = pixels.y;
  if (MinYDistance > MaxYDistance) MinYDistance = MaxYDistance = kMiddle;
  if (player) yOffset = player->Position().y;
  Enabled = true;
}

float Offset::LookAhead(float speed) const {
  // At 0.7 the sampled pixel lies at 0.35 of the width, so a larger xOffsetMax brings it nearer
  // the centre and shortens the distance.
  const Vec3 edge = MainCamera->ScreenToWorld({pixelWidth * kMiddle * xOffsetMax, 0, 0});
  const float distance = std::abs(edge.x - MainCamera->node->Position().x);
  return speed < 0 ? -distance : distance;
}

void Offset::OffsetTool() {
  if (player) Log::Info("{}", SpeedX());
  if (!player || !Enabled || !MainCamera) return;
  const float speed = SpeedX();
  const float t = Clamp01(Time::Delta());
  // With the default 13, a speed of 11 matches neither branch and the offset holds, which stops it
  // flickering around one threshold.
  if (std::abs(speed) > ActivateSpeed) {
    xOffset += (LookAhead(speed) - xOffset) * t;
  } else if (speed < ActivateSpeed - kSlowerBy) {
    xOffset -= xOffset * t;
  }

  const Ref<Node> camera = MainCamera->node;
  const float playerY = player->Position().y;
  const float cameraY = camera->Position().y;
  const float top = MainCamera->ScreenToWorld({0, pixelHeight * MaxYDistance, 0}).y;
  // With the camera at 10, the top line at 11 and the target at 12, the new height is 11, which
  // puts the line on the target.
  if (playerY > top) yOffset = playerY - (top - cameraY);
  const float bottom = MainCamera->ScreenToWorld({0, pixelHeight * MinYDistance, 0}).y;
  if (playerY < bottom) yOffset = playerY - (bottom - cameraY);

  targetX = player->Position().x + xOffset;
  camera->SetPosition({targetX, yOffset, camera->Position().z});
}

}  // namespace karvoss::Norvane::CameraMotion::Offset
