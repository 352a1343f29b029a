// Components that move or turn their own object.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class WaypointCircuit;

class ObjectFollowerWaypoint : public Component {
 public:
  Ref<WaypointCircuit> waypoint;
  float speed = 20;          // Units a second.
  float speedRotation = 10;  // The share of the turn made in a second.

  void OnFrame() override;

 private:
  float distance_ = 0;

  KV_FIELDS(ObjectFollowerWaypoint, Component, waypoint, speed, speedRotation);
};

// Spins the body on its node about z.
class RotationComponent : public Component {
 public:
  float angularVelocity = 0;  // Radians a second; for a kinematic body, degrees a step.
  bool localRotation = false;
  bool isRotating = true;

  void OnPhysicsStep() override;

  KV_FIELDS(RotationComponent, Component, angularVelocity, localRotation, isRotating);
};

// For a child that must not turn with its parent.
class FixedRotation : public Component {
 public:
  void OnStart() override { rotation_ = node->Rotation(); }
  void OnFrame() override { node->SetRotation(rotation_); }

 private:
  Quat rotation_ = kNoRotation;
};

// Faces the way a camera looks, from within a container that it makes for itself.
class ACTBillboard : public Component {
 public:
  Ref<Camera> m_Camera;
  bool amActive = false;
  bool autoInit = false;  // Takes the main camera and switches itself on.

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<Node> myContainer_;

  KV_FIELDS(ACTBillboard, Component, m_Camera, amActive, autoInit);
};

// Gives its material, as "_LastPos", a pose that lags behind its own.
class CONMoveInertia : public Component {
 public:
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  float speedFollow_ = 10;  // The share of the lag made up in a second.
  Vec3 position_{};
  Quat rotation_ = kNoRotation;

  KV_FIELDS(CONMoveInertia, Component, (_speedFollow, speedFollow_));
};

// Has the explosion on its node push from behind, so that debris flies at the camera.
class ExplosionToCamera : public Component {
 public:
  void OnStart() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace karvoss
