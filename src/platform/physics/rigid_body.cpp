/*
 * Passes the component's calls on to its physics::Body, which holds the simulated state. Setting a
 * pose jumps at once, whereas moving a running kinematic body only stores a goal. Pushes either
 * change the motion directly or add up in the body's pushes for the step to use.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/internal/body.h"

namespace karvoss {

KV_REGISTER(RigidBody);

RigidBody::RigidBody() : body_(std::make_unique<physics::Body>(*this)) {}
// Defined here because the unique_ptr needs the complete Body type to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() { body_->Enter(); }
void RigidBody::OnDisable() { body_->Leave(); }

Vec3 RigidBody::Position() const { return body_->pose.Current(*node).position; }
Quat RigidBody::Rotation() const { return body_->pose.Current(*node).rotation; }

void RigidBody::SetPosition(Vec3 position) { body_->pose.JumpTo(*node, position); }
void RigidBody::SetRotation(Quat rotation) { body_->pose.JumpTo(*node, Normalized(rotation)); }

void RigidBody::MovePosition(Vec3 position) {
  // Only a running kinematic body keeps a goal for the step; any other takes the new pose right
  // away.
  if (!isKinematic || !IsRunning()) return SetPosition(position);
  body_->goalPosition = position;
}

void RigidBody::MoveRotation(Quat rotation) {
  if (!isKinematic || !IsRunning()) return SetRotation(rotation);
  body_->goalRotation = Normalized(rotation);
}

Vec3 RigidBody::Velocity() const { return body_->motion.velocity; }
Vec3 RigidBody::AngularVelocity() const { return body_->motion.angularVelocity; }
Vec3 RigidBody::VelocityAt(Vec3 point) const {
  return body_->motion.VelocityAt(point - body_->WorldCentre());
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!TakesPushes()) return;
  body_->motion.velocity = velocity;
  // Setting zero does not wake the body, so stopping a sleeping one leaves it asleep.
  if (velocity != Vec3{}) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
  if (!TakesPushes()) return;
  body_->motion.angularVelocity = angularVelocity;
  if (angularVelocity != Vec3{}) WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // A zero force returns before WakeUp, so code that adds nothing in each step lets the body
  // sleep.
  if (!TakesPushes() || force == Vec3{}) return;
  WakeUp();
  switch (mode) {
    // Stored as acceleration: a force of 10 on a mass of 2 adds 5. Several calls add up.
    case ForceMode::Force: body_->pushes.acceleration += force / body_->Mass(); break;
    case ForceMode::Acceleration: body_->pushes.acceleration += force; break;
    case ForceMode::Impulse: body_->motion.velocity += force / body_->Mass(); break;
    case ForceMode::VelocityChange: body_->motion.velocity += force; break;
  }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!TakesPushes() || torque == Vec3{}) return;
  WakeUp();
  switch (mode) {
    // Force and Impulse share one sum, so a lasting torque is first multiplied by the step.
    // Inertia is not applied here.
    case ForceMode::Force: body_->pushes.angularImpulse += torque * Time::kPhysicsStep; break;
    case ForceMode::Acceleration: body_->pushes.angularAcceleration += torque; break;
    case ForceMode::Impulse: body_->pushes.angularImpulse += torque; break;
    case ForceMode::VelocityChange: body_->motion.angularVelocity += torque; break;
  }
}

void RigidBody::AddForceAtPoint(Vec3 force, Vec3 point, ForceMode mode) {
  AddForce(force, mode);
  // The lever runs from the body's centre: a force of 10 along y, 2 units out along x, gives a
  // torque of 20 about z. A force through the centre gives none.
  AddTorque(Cross(point - body_->WorldCentre(), force), mode);
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 centre, float radius, float lift) {
  const Vec3 away = body_->WorldCentre() - centre;
  // The share uses the distance without the lift: 4 units away with radius 10 leaves 0.6 of the
  // strength. A radius of zero or less means no fading.
  const float share = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
  AddForce(Normalized(away + kUp * lift) * (strength * share), ForceMode::Impulse);
}

void RigidBody::Sleep() { body_->Sleep(); }
void RigidBody::WakeUp() { body_->Wake(); }
bool RigidBody::IsSleeping() const { return body_->IsAsleep(); }

}  // namespace karvoss
