// The grip of a vehicle's tyres for one step. It is solved on predicted velocities, which keeps it stable
// however stiff the tyres are and lets a braked car stand still on a slope.
#pragma once

#include <span>

#include "platform/maths/vector.h"
#include "platform/physics/friction_curve.h"

namespace karvoss::physics {

// How a body is going to move, and how an impulse changes that.
struct Motion {
  Vec3 velocity{};
  Vec3 angularVelocity{};
  Vec3 inverseMass{};  // Per world axis: a frozen one has none.
  glm::mat3 inverseInertia{0};

  // An arm runs from the centre of mass to a point.
  Vec3 VelocityAt(Vec3 arm) const { return velocity + Cross(angularVelocity, arm); }
  float InverseMassAt(Vec3 arm, Vec3 direction) const;
  void AddImpulse(Vec3 impulse, Vec3 arm);
};

struct Tyre {
  // One direction in which the tyre grips.
  struct Grip {
    Vec3 direction{};
    FrictionCurve curve;
    float slip = 0;
    float limit = 0;
    float softness = 0;
    float impulse = 0;
  };

  float radius = 0;
  float inertia = 0;
  float spin = 0;  // Radians per second.
  float brakeTorque = 0;
  float brakeImpulse = 0;

  float load = 0;  // Zero in the air.
  Vec3 arm{};
  Vec3 groundVelocity{};
  Grip forward;
  Grip sideways;

  Vec3 Impulse() const { return forward.direction * forward.impulse + sideways.direction * sideways.impulse; }
};

// Fills in the tyres' impulses and slips, and changes their spin and the body's motion accordingly.
void SolveTyres(std::span<Tyre> tyres, Motion& body, float step);

}  // namespace karvoss::physics
