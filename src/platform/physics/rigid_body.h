#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace karvoss {

namespace physics {
class Body;
}

// Force and Acceleration last for one step; the other two act at once. Acceleration and VelocityChange
// ignore mass and inertia.
KV_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

// Lets physics move its node. The colliders on the node and below it are its shape. Writing the node's pose
// teleports the body, and a moving parent carries it along. It is at rest whenever its node is shown anew.
class RigidBody : public Component {
 public:
  // The bits of `constraints`, along and about the world axes.
  static constexpr int kFreezePositionX = 2, kFreezePositionY = 4, kFreezePositionZ = 8;
  static constexpr int kFreezeRotationX = 16, kFreezeRotationY = 32, kFreezeRotationZ = 64;
  static constexpr int kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ;

  float mass = 1;
  float drag = 0;             // The share of the speed lost per second.
  float angularDrag = 0.05f;  // The same for turning.
  bool useGravity = true;
  bool isKinematic = false;  // Moved only by code; it pushes other bodies and is not pushed.
  int constraints = 0;
  Vec3 centreOfMass{};  // From the node's origin, along its axes.
  Vec3 inertia{};       // About the node's axes. Zero: worked out from the colliders and the mass.

  RigidBody();
  ~RigidBody() override;

  // The simulated pose. Between steps the node shows one that lags a little behind it.
  Vec3 Position() const;
  Quat Rotation() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  // A kinematic body gets there during the next step and pushes what is in its way; any other jumps.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;  // Radians per second.
  Vec3 VelocityAt(Vec3 point) const;
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 angularVelocity);

  // In world axes. A hidden or kinematic body ignores them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPoint(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
  // Fades linearly to nothing at the radius, and pushes as if from `lift` units below the centre.
  void AddExplosionImpulse(float strength, Vec3 centre, float radius, float lift);

  // A sleeping body stays where it is, even in the air, until it is woken, pushed or touched.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics::Body;
  bool TakesPushes() const { return IsRunning() && !isKinematic; }

  std::unique_ptr<physics::Body> body_;

  KV_FIELDS(RigidBody, Component, mass, drag, angularDrag, useGravity, isKinematic, constraints, centreOfMass,
            inertia);
};

}  // namespace karvoss
