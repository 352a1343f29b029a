/*
 * Places the race camera once per late frame, then runs SuperLateUpdate and moves the sound node
 * to the same spot. Glides, shakes and jolts do not touch the node: they write offsets, which
 * Follow reads on its next run. SetTarget works out the starting offsets from where the camera
 * stands, so it must come before following makes sense. The two snapping calls bypass the
 * smoothing and set the position directly.
 */
#include "vehicles/camera/camera_controller.h"

#include "audio/audio_manager.h"
#include "platform/maths/random.h"
#include "platform/render/camera.h"
#include "platform/scene/over_time.h"

namespace karvoss {
namespace {

constexpr float kNarrowestFullView = 1.5f;  // Narrower screens make the camera step back.
constexpr float kJoltSeconds = 0.11f;       // Each way.

}  // namespace

KV_REGISTER(CONCameraController);

void CONCameraController::OnStart() {
  _followCam = Camera::Main();
  _beginField = _followCam->fieldOfView;
  canChangeDistance = canChangeDirection = true;
}

void CONCameraController::SetTarget(Ref<Node> target) {
  _target = target;
  if (!target) return;
  const Vec3 offset = node->Position() - target->Position();
  shakeValue = {};
  // The limit is fixed here and does not move with the target. A target at z 0 with distances of
  // 10 and 5 gives -15.
  currentMaxByZ = target->Position().z - _distanceByZ - _maxDistanceByZ;
  // Solved backwards from UnlimitedPoint, so that its x and z come out where the camera already
  // is. Standing 12 behind with a _distanceByZ of 10 gives an addDistance of -2, and -2 - 10 is
  // -12 again.
  addDistance = _distanceByZ + offset.z;
  addDirection = offset.x - _offsetDirection;
}

Vec3 CONCameraController::UnlimitedPoint(Vec3 point) const {
  return point + Vec3{_offsetDirection + addDirection, _distanceByY, addDistance - _distanceByZ};
}

Vec3 CONCameraController::NeedPoint(Vec3 point) const {
  const Vec3 wanted = UnlimitedPoint(point);
  // A larger z is nearer to the track, so taking the maximum stops the camera from backing away
  // past the limit.
  return {wanted.x, wanted.y, std::max(wanted.z, currentMaxByZ)};
}

void CONCameraController::SnapToPosition() {
  if (_target) node->SetPosition(NeedPoint(_target->Position()));
}

void CONCameraController::SnapToPosition(Ref<Node> target) {
  if (target) node->SetPosition(UnlimitedPoint(target->Position()));
}

void CONCameraController::OnLateFrame() {
  if (_followCam->IsEnabled()) Follow();
  SuperLateUpdate();
  if (const auto sound = Norvane::Audio::AudioManager::instance()) sound->node->SetPosition(node->Position());
}

float CONCameraController::PullBack() const {
  // Zero or less at an aspect of 1.5 and wider, which gives no step back. An aspect of 0.75 gives
  // 0.5, so with a _distanceByZ of 10 the camera steps back 5 * 0.75 = 3.75.
  const float narrowness = 1 - _followCam->Aspect() / kNarrowestFullView;
  return narrowness > 0 ? _distanceByZ / 2 * Lerp(0.5f, 1.f, narrowness) : 0;
}

void CONCameraController::Follow() {
  _followCam->fieldOfView = _beginField + addFieldOfview;
  if (_target) {
    // The step back goes in before NeedPoint and so obeys the limit; the jolt is added after it
    // and may pass the limit.
    const Vec3 goal = NeedPoint(_target->Position() - kForward * PullBack()) + _shakeDist;
    // The shake is added after the damping, which would blur it, and is swapped for zero so that
    // each push is applied once.
    node->SetPosition(SmoothDamp(node->Position(), goal, velocityCar, timeSmooth, Time::Delta()) +
                      std::exchange(shakeValue, {}));
  } else if (useNeedPosition) {
    node->SetPosition(needPosition);
  }
}

void CONCameraController::Tween(float& value, float goal, float duration) {
  // The value is held by reference and must outlive the routine, as this controller's own members
  // do. The start is copied, so the glide runs evenly from there.
  Start(OverTime(duration, [&value, from = value, goal](float t) { value = Lerp(from, goal, t); }));
}

void CONCameraController::SetNewDistance(float value, float duration) {
  // The hold is checked only here: a timed glide that has already begun runs on to its goal.
  if (!canChangeDistance) return;
  if (duration > 0) return Tween(addDistance, value, duration);
  addDistance = SmoothDamp(addDistance, value, velocityDist, speedChangeZoomFactor, Time::Delta());
}

void CONCameraController::SetNewDirection(float value, float duration) {
  if (!canChangeDirection) return;
  if (duration > 0) return Tween(addDirection, value, duration);
  addDirection = SmoothDamp(addDirection, value, velocityDir, speedChangeDirection, Time::Delta());
}

void CONCameraController::CameraPerspectiveField(float value, float duration, float fieldValue) {
  Tween(addDistance, value, duration);
  // A value of 2 with a fieldValue of 3 brings the distance to 2 and the added field of view to 6.
  // Neither hold is consulted.
  Tween(addFieldOfview, value * fieldValue, duration);
}

void CONCameraController::SetCameraShake(float duration, float magnitude, float maxMagnitude) {
  // A running shake reads both members at each step but keeps its elapsed time: one that is 0.4
  // seconds in ends at once if the new duration is 0.3.
  currentDuration = duration;
  currentMagnitude = Clamp(currentMagnitude + magnitude, 0.f, maxMagnitude);
  if (!shake_.IsRunning()) shake_ = Start(Shake());
}

Routine CONCameraController::Shake() {
  for (float elapsed = 0; elapsed < currentDuration;) {
    elapsed += Time::Delta();
    // The divisor makes the shake fade: after 0.5 seconds it is 2, which halves the reach.
    const float reach = Time::Delta() * currentMagnitude / (2 * elapsed + 1);
    shakeValue += Vec3{Random::Range(-reach, reach), Random::Range(-reach, reach), 0};
    co_await EndOfFrame();
  }
  // Without this reset the next shake would add its magnitude to what was left of this one.
  currentMagnitude = currentDuration = 0;
}

void CONCameraController::SetShakeDist(Vec3 dist, float) {
  if (!jolt_.IsRunning()) jolt_ = Start(Jolt(dist));
}

Routine CONCameraController::Jolt(Vec3 dist) {
  co_await OverTime(kJoltSeconds, [this, dist](float t) { _shakeDist = dist * t; });
  // Ends with a factor of 0, which leaves no offset behind in _shakeDist.
  co_await OverTime(kJoltSeconds, [this, dist](float t) { _shakeDist = dist * (1 - t); });
}

}  // namespace karvoss
