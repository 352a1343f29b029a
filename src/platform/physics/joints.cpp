/*
 * Turns enabled joints into work for each physics step. A joint lists itself in the World while it
 * is on, and Prepare then brings its effect up to date. The hinge keeps one Bullet constraint in
 * the dynamics world and renews its motor and limits, while the spring holds no state and applies
 * fresh forces.
 */
#include "platform/physics/joints.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/world.h"

namespace karvoss {

using physics::Body;
using physics::World;

KV_REGISTER(Joint, HingeJoint, SpringJoint);

void Joint::OnEnable() { World::Get().joints.emplace_back(this); }
void Joint::OnDisable() { std::erase(World::Get().joints, Ref(this)); }

// Shares the two bodies, so that neither is freed while the constraint still points to it.
struct HingeJoint::Link {
  // The hinge turns about the z axis of `frame`, a pose in the world.
  Link(std::shared_ptr<btRigidBody> turning, std::shared_ptr<btRigidBody> holding, const btTransform& frame)
      : own(std::move(turning)),
        holder(std::move(holding)),
        hinge(*holder, *own, holder->getWorldTransform().inverseTimes(frame),
              own->getWorldTransform().inverseTimes(frame), true) {
    // The flag keeps the two linked bodies from colliding with each other.
    World::Get().Dynamics().addConstraint(&hinge, true);
  }
  // Runs before the members are destroyed, so the constraint leaves the world while it and both
  // bodies still exist.
  ~Link() { World::Get().Dynamics().removeConstraint(&hinge); }

  std::shared_ptr<btRigidBody> own;
  std::shared_ptr<btRigidBody> holder;
  btHingeConstraint hinge;
};

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::OnDisable() {
  link_.reset();
  Joint::OnDisable();
}

void HingeJoint::Prepare() {
  const Ref<RigidBody> body = node->Get<RigidBody>();
  // An empty id means the world. An id whose body is gone or not running drops the link instead of
  // tying the body to the world.
  const bool toWorld = connectedBody.Id() == ObjectId{};
  if (!body || !body->IsRunning() || !(toWorld || (connectedBody && connectedBody->IsRunning()))) {
    return link_.reset();
  }
  if (!link_) {
    // Anchor and axis are read only here, so later changes to them wait until the link is built
    // anew. The massless body for the world sits at the identity pose.
    link_ = std::make_unique<Link>(
        Body::Of(*body).Simulated(),
        toWorld ? std::make_shared<btRigidBody>(0.f, nullptr, nullptr) : Body::Of(*connectedBody).Simulated(),
        physics::ToBullet(node->PointToWorld(anchor), node->Rotation() * FromToRotation(kForward, axis)));
  }
  // Bullet limits the motor by impulse per step, hence torque times step: 100 over 0.02 s would be
  // 2.
  link_->hinge.enableAngularMotor(useMotor, motorSpeed * kDegreesToRadians, motorTorque * Time::kPhysicsStep);
  // A lower limit above the upper one means none.
  link_->hinge.setLimit(useLimits ? minAngle * kDegreesToRadians : 1,
                        useLimits ? maxAngle * kDegreesToRadians : -1);
  if (useMotor) body->WakeUp();
}

void SpringJoint::Prepare() {
  const Ref<RigidBody> body = node->Get<RigidBody>();
  if (!body) return;
  const Vec3 here = node->PointToWorld(anchor);
  const Vec3 there = connectedBody ? connectedBody->node->PointToWorld(connectedAnchor) : connectedAnchor;
  const float distance = Distance(here, there);
  // Signed distance to the range: with 1 to 3, a distance of 5 gives 2 and 0.4 gives -0.6. A
  // maximum below the minimum counts as the minimum.
  const float stretch = distance - Clamp(distance, minDistance, std::max(minDistance, maxDistance));
  if (stretch == 0) return;

  const Vec3 along = Normalized(there - here);
  // Positive along the line when the anchors move apart, so the damper then adds to the pull.
  const Vec3 parting = (connectedBody ? connectedBody->VelocityAt(there) : Vec3{}) - body->VelocityAt(here);
  const Vec3 pull = along * (spring * stretch + damper * Dot(parting, along));
  body->AddForceAtPoint(pull, here);
  if (connectedBody) connectedBody->AddForceAtPoint(-pull, there);
}

}  // namespace karvoss
