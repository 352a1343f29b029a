#pragma once

#include <optional>

#include "platform/physics/friction_curve.h"
#include "platform/scene/component.h"

namespace karvoss {

class Collider;
class RigidBody;
namespace physics {
class Chassis;
}

struct WheelHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  float load = 0;
  // The tread's speed over the ground, as a share of the rolling speed.
  float forwardSlip = 0;
  float sidewaysSlip = 0;
};

// A sprung wheel of the nearest body above it. Its node is the top of its travel; it hangs down the node's y
// and turns about its x. It is a ray and no shape: nothing hits it, and it enters no trigger.
class WheelCollider : public Component {
 public:
  float radius = 0.4f;
  float mass = 3;
  float suspensionDistance = 0.35f;
  float spring = 800;     // Force per unit of compression.
  float damper = 100;     // Force per unit of speed.
  float dampingRate = 0;  // Torque per radian a second that slows the spin; 0 rolls freely.
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction{.peakSlip = 0.2f, .peakValue = 2, .slideSlip = 0.5f, .slideValue = 1.5f};

  // Both hold until they are written again. Positive torque and rpm roll along the node's +z.
  float motorTorque = 0;
  float brakeTorque = 0;

  // Follows the hub, for a vehicle with no controller to see to that.
  Ref<Node> model;

  float Rpm() const;
  bool IsGrounded() const { return hit_.has_value(); }
  // As of the last step.
  const std::optional<WheelHit>& GroundHit() const { return hit_; }
  Ref<RigidBody> Body() const { return body_; }

  // Where to draw the wheel, with travel and spin.
  Vec3 HubPosition() const;
  Quat HubRotation() const;
  // Of the wheel at the top of its travel.
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  friend class physics::Chassis;

  struct Stance {
    float extension = 1;  // The share of the travel by which it hangs down.
    float angle = 0;      // Degrees.
  };

  float Scale() const { return std::abs(node->WorldScale().y); }

  Ref<RigidBody> body_;
  std::optional<WheelHit> hit_;
  float spin_ = 0;  // Radians per second.
  Stance stance_;
  Stance previousStance_;

  KV_FIELDS(WheelCollider, Component, radius, mass, suspensionDistance, spring, damper, dampingRate,
            forwardFriction, sidewaysFriction, motorTorque, brakeTorque, model);
};

}  // namespace karvoss
