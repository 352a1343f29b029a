/*
 * Ties a wheel to the nearest body above it and works out where its hub is drawn. Spin, hit and
 * stances are only reset or read here; the drawn pose blends the last two stances.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/internal/body.h"

namespace karvoss {

KV_REGISTER(WheelCollider);

void WheelCollider::OnEnable() {
  spin_ = 0;
  stance_ = previousStance_ = {};
  // Looked up only on enabling, so a later change of parent goes unnoticed until the wheel is
  // switched on again.
  body_ = node->GetInParents<RigidBody>();
  if (body_) physics::Body::Of(*body_).wheels.emplace_back(this);
}

void WheelCollider::OnDisable() {
  // Without this, IsGrounded would stay true while the wheel is off.
  hit_.reset();
  if (body_) std::erase(physics::Body::Of(*body_).wheels, Ref(this));
}

void WheelCollider::OnLateFrame() {
  if (!model) return;
  model->SetPosition(HubPosition());
  model->SetRotation(HubRotation());
}

float WheelCollider::Rpm() const { return spin_ * 60 / (2 * kPi); }

Vec3 WheelCollider::HubPosition() const {
  const float extension = Lerp(previousStance_.extension, stance_.extension, Time::PhysicsBlend());
  // Half extension of a 0.35 travel at scale 1 puts the hub 0.175 below the node.
  return node->Position() - node->Up() * (extension * suspensionDistance * Scale());
}

Quat WheelCollider::HubRotation() const {
  return node->Rotation() *
         AngleAxis(Lerp(previousStance_.angle, stance_.angle, Time::PhysicsBlend()), kRight);
}

Bounds WheelCollider::WorldBounds() const {
  const Vec3 reach{radius * Scale()};
  return {node->Position() - reach, node->Position() + reach};
}

}  // namespace karvoss
