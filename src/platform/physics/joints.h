#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace karvoss {

class RigidBody;

// Ties the body on its node to another one or, without `connectedBody`, to the world.
class Joint : public Component {
 public:
  Ref<RigidBody> connectedBody;
  Vec3 anchor{};  // In the node's frame.

  void OnEnable() override;
  void OnDisable() override;
  // The simulation calls this before every step.
  virtual void Prepare() = 0;

  KV_FIELDS(Joint, Component, connectedBody, anchor);
};

// Lets the body turn about one axis only. Angles count from the pose in which the joint is switched on.
class HingeJoint : public Joint {
 public:
  Vec3 axis = kForward;  // In the node's frame.
  bool useMotor = false;
  float motorSpeed = 0;     // Degrees per second.
  float motorTorque = 100;  // The most that the motor gives.
  bool useLimits = false;
  float minAngle = 0;  // Degrees.
  float maxAngle = 0;

  HingeJoint();
  ~HingeJoint() override;

  void OnDisable() override;
  void Prepare() override;

 private:
  struct Link;
  std::unique_ptr<Link> link_;

  KV_FIELDS(HingeJoint, Joint, axis, useMotor, motorSpeed, motorTorque, useLimits, minAngle, maxAngle);
};

// Pulls or pushes the two anchors into a range of distances.
class SpringJoint : public Joint {
 public:
  Vec3 connectedAnchor{};  // In the connected body's frame, or the world's.
  float spring = 10;       // Force per unit outside the range.
  float damper = 0.2f;     // Force per unit of speed.
  float minDistance = 0;
  float maxDistance = 0;

  void Prepare() override;

  KV_FIELDS(SpringJoint, Joint, connectedAnchor, spring, damper, minDistance, maxDistance);
};

}  // namespace karvoss
