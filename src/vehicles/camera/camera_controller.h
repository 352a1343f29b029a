#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;

// The race camera: follows a target from the side, shakes and jolts, and carries the sound listener along.
class CONCameraController : public Component {
 public:
  static constexpr float OFFSETY = 2.5f;
  static constexpr float OFFSETZ = 10;

  Callback<> SuperLateUpdate;  // Every frame, right after the camera has moved.
  Vec3 needPosition{};         // Where it stands without a target, if `useNeedPosition`.
  bool useNeedPosition = false;

  float _distanceByZ = OFFSETZ;
  float _distanceByY = OFFSETY;
  float _offsetDirection = 0;  // Along x.
  float _maxDistanceByZ = 5;   // How much further back it may ever stand.
  // Smoothing times in seconds: of the following, and of the gliding changes of offset and distance.
  float timeSmooth = 0;
  float speedChangeDirection = 0.85f;
  float speedChangeZoomFactor = 2;

  // On top of the figures above. A positive distance is nearer to the track.
  float addDistance = 0;
  float addDirection = 0;
  float addFieldOfview = 0;

  Ref<Node> Target() const { return _target; }
  // The camera keeps its place, and glides from there as offset and distance are changed.
  void SetTarget(Ref<Node> target);
  float OffsetX() const { return _offsetDirection; }
  float OffsetY() const { return _distanceByY; }
  float OffsetZ() const { return _distanceByZ; }

  // Where the camera would stand for a target at that point.
  Vec3 NeedPoint(Vec3 point) const;
  void SnapToPosition();
  // However far back that is.
  void SnapToPosition(Ref<Node> target);

  // While held, the two calls below are ignored.
  void SetHoldDistance(bool hold) { canChangeDistance = !hold; }
  void SetHoldDirection(bool hold) { canChangeDirection = !hold; }
  // Without a duration these make one step of a glide, and are called every frame.
  void SetNewDistance(float value, float duration);
  void SetNewDirection(float value, float duration);
  // Moves by `value` and widens the view by `fieldValue` degrees for each unit of that.
  void CameraPerspectiveField(float value, float duration, float fieldValue);

  // A running shake takes over the new duration and adds the magnitude.
  void SetCameraShake(float duration, float magnitude, float maxMagnitude);
  float ShakeMagnitude() const { return currentMagnitude; }
  // A quick push by that offset and back, unless one is running. It always takes the same time.
  void SetShakeDist(Vec3 dist, float maxTime);

  void OnStart() override;
  void OnLateFrame() override;

 private:
  Vec3 UnlimitedPoint(Vec3 point) const;
  float PullBack() const;
  void Follow();
  void Tween(float& value, float goal, float duration);
  Routine Shake();
  Routine Jolt(Vec3 dist);

  Ref<Node> _target;
  Ref<Camera> _followCam;
  float _beginField = 0;
  float currentMaxByZ = 0;
  bool canChangeDistance = false;
  bool canChangeDirection = false;
  float velocityDir = 0;
  float velocityDist = 0;
  Vec3 velocityCar{};

  RoutineHandle shake_;
  RoutineHandle jolt_;
  Vec3 shakeValue{};
  Vec3 _shakeDist{};
  float currentMagnitude = 0;
  float currentDuration = 0;

  KV_FIELDS(CONCameraController, Component, needPosition, useNeedPosition, _distanceByZ, _distanceByY,
            _offsetDirection, _maxDistanceByZ, timeSmooth, speedChangeDirection, speedChangeZoomFactor);
};

}  // namespace karvoss
