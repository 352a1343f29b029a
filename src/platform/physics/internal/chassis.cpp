/*
 * Works a body's wheels for one step, changing the body's motion directly. Each wheel first casts
 * a ray for the ground, spins up and, if it stands on something, loads its spring. The tyres are
 * then solved together, and the outcome goes back to the wheels and as a push to the bodies they
 * stand on.
 */
#include "platform/physics/internal/chassis.h"

#include "platform/physics/internal/world.h"

namespace karvoss::physics {
namespace {

// Anything steeper, seen from the wheel, is a wall.
constexpr float kLeastGroundUprightness = 0.3f;
// Grip acts this far above the ground, which keeps a car from rolling over in a sharp turn.
constexpr float kGripHeight = 0.3f;
constexpr float kSmallestScale = 0.01f;

}  // namespace

void Chassis::Roll() {
  std::vector<Tyre> tyres;
  for (const Ref<WheelCollider>& wheel : body_.wheels) {
    FindGround(*wheel);
    tyres.push_back(SpinUp(*wheel));
    if (wheel->hit_) CarryLoad(*wheel, tyres.back());
  }
  SolveTyres(tyres, body_.motion, step_);
  for (size_t i = 0; i < tyres.size(); ++i) Finish(*body_.wheels[i], tyres[i]);
}

void Chassis::FindGround(WheelCollider& wheel) const {
  // The hit distance is divided by this below, so it must not reach zero.
  const float scale = std::max(wheel.Scale(), kSmallestScale);
  const Vec3 up = wheel.node->Up();
  const LayerMask met = World::Get().rules.met[wheel.node->Layer()];
  const auto hit = World::Get().Cast(
      {wheel.node->Position(), -up}, (wheel.suspensionDistance + wheel.radius) * scale,
      [&](const Fixture& ground) {
        return !ground.IsTrigger() && ground.Carrier() != &body_ && met.Contains(ground.Layer());
      });

  wheel.previousStance_ = wheel.stance_;
  wheel.stance_.extension = 1;
  wheel.hit_.reset();
  if (!hit || Dot(hit->normal, up) <= kLeastGroundUprightness) return;
  // At scale 1, with a radius of 0.3 and a travel of 0.2, ground at 0.4 leaves a drop of 0.1:
  // extension 0.5, and a spring squeezed by 0.1.
  const float drop = hit->distance / scale - wheel.radius;
  wheel.stance_.extension = wheel.suspensionDistance > 0 ? drop / wheel.suspensionDistance : 0;
  wheel.hit_ = WheelHit{.collider = hit->collider,
                        .point = hit->point,
                        .normal = hit->normal,
                        .load = wheel.spring * (wheel.suspensionDistance - drop)};
}

Tyre Chassis::SpinUp(const WheelCollider& wheel) const {
  Tyre tyre;
  tyre.radius = wheel.radius * std::max(wheel.Scale(), kSmallestScale);
  tyre.inertia = std::max(wheel.mass * tyre.radius * tyre.radius / 2, 1e-6f);
  // The damping divides, so it slows the spin without changing its direction.
  tyre.spin = (wheel.spin_ + wheel.motorTorque * step_ / tyre.inertia) /
              (1 + wheel.dampingRate * step_ / tyre.inertia);
  tyre.brakeTorque = std::abs(wheel.brakeTorque);
  return tyre;
}

void Chassis::CarryLoad(WheelCollider& wheel, Tyre& tyre) {
  WheelHit& hit = *wheel.hit_;
  const Vec3 arm = hit.point - centre_;
  if (const Ref<RigidBody> ground = hit.collider->Body()) {
    tyre.groundVelocity =
        ground->isKinematic ? ground->VelocityAt(hit.point) : Body::Of(*ground).VelocityBeforeStep();
  }
  // Positive while body and ground part, which eases the load; the floor of zero keeps the spring
  // from pulling the body down. Reading `before_` makes the dampers independent of the order of
  // the wheels.
  const float rising = Dot(before_.VelocityAt(arm) - tyre.groundVelocity, hit.normal);
  tyre.load = hit.load = std::max(hit.load - wheel.damper * rising, 0.f);
  body_.motion.AddImpulse(hit.normal * (tyre.load * step_), arm);

  const Vec3 forward = Normalized(Cross(wheel.node->Right(), hit.normal));
  tyre.arm = arm + wheel.node->Up() * kGripHeight;
  tyre.forward = {.direction = forward, .curve = wheel.forwardFriction};
  tyre.sideways = {.direction = Cross(hit.normal, forward), .curve = wheel.sidewaysFriction};
}

void Chassis::Finish(WheelCollider& wheel, const Tyre& tyre) const {
  wheel.spin_ = tyre.spin;
  // Only the earlier angle is wrapped. From 350 a turn of 20 ends at 370, so the two stay 20 apart
  // instead of jumping back to 10.
  wheel.previousStance_.angle = Repeat(wheel.stance_.angle, 360);
  wheel.stance_.angle = wheel.previousStance_.angle + tyre.spin * kRadiansToDegrees * step_;
  if (!wheel.hit_) return;
  WheelHit& hit = *wheel.hit_;
  hit.forwardSlip = tyre.forward.slip;
  hit.sidewaysSlip = tyre.sideways.slip;
  if (const Ref<RigidBody> ground = hit.collider->Body())
    ground->AddForceAtPoint(-hit.normal * tyre.load, hit.point);
}

}  // namespace karvoss::physics
