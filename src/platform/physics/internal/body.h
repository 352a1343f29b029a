#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/internal/body_pose.h"
#include "platform/physics/internal/tyres.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"

namespace karvoss::physics {

class Fixture;

// The state behind a RigidBody. Pose and velocity live here; forces, drag and wheels are applied here, and
// Bullet is handed the result to solve the contacts and joints.
class Body {
 public:
  // What has been asked for since the last step.
  struct Pushes {
    Vec3 acceleration{};
    Vec3 angularAcceleration{};
    Vec3 angularImpulse{};
  };

  explicit Body(RigidBody& owner) : owner_(owner) {}
  static Body& Of(RigidBody& owner) { return *owner.body_; }

  BodyPose pose;
  Motion motion;
  Pushes pushes;
  std::optional<Vec3> goalPosition;
  std::optional<Quat> goalRotation;
  std::vector<Ref<WheelCollider>> wheels;

  RigidBody& Owner() const { return owner_; }
  float Mass() const;
  Vec3 WorldCentre();
  Vec3 VelocityBeforeStep() const { return velocityBeforeStep_; }
  const std::shared_ptr<btRigidBody>& Simulated() const { return simulated_; }

  void Enter();
  void Leave();
  void AddPart(Fixture& part);
  void RemovePart(Fixture& part);

  void Sleep();
  void Wake();
  bool IsAsleep() const { return asleep_; }

  void FollowNode();
  void Show(float blend) { pose.Show(*owner_.node, blend); }

  // The stages of a step, in their order.
  void Assemble();
  void Accelerate(float step);
  void TakeResult();

 private:
  // What Bullet's body was made from.
  struct Make {
    float mass = 0;
    bool kinematic = false;
    int constraints = 0;
    Vec3 centreOfMass{};
    Vec3 inertia{};

    bool operator==(const Make&) const = default;
  };

  void Withdraw();
  void BuildShape();
  void SetMassProperties();
  Pose StopAtScenery(const Pose& from, Pose to);
  void ApplyPushes(float step);
  void Glide();
  Vec3 Freedom(int firstBit) const;
  btTransform CentreFrame(const Pose& at) const;

  RigidBody& owner_;
  std::vector<Fixture*> parts_;
  std::unique_ptr<btCollisionShape> shape_;
  std::shared_ptr<btRigidBody> simulated_;
  Make make_;
  Pose target_;  // Where a kinematic body ends this step.
  Vec3 velocityBeforeStep_{};
  bool inWorld_ = false;
  bool asleep_ = false;
};

}  // namespace karvoss::physics
