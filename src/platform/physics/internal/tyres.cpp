/*
 * Finds the friction impulses of all tyres for one step by correcting them in turn, several times
 * over. SolveTyres first fixes each loaded tyre's slip, limit and softness, then the sweeps adjust
 * its impulses. The shared Motion carries each tyre's effect to the next, and the impulses are
 * running totals.
 */
#include "platform/physics/internal/tyres.h"

namespace karvoss::physics {
namespace {

constexpr int kSweeps = 4;
// Slip is a share of the rolling speed, which must not reach zero.
constexpr float kSlowestRolling = 0.5f;

Vec3 VelocityOverGround(const Tyre& tyre, const Motion& body) {
  return body.VelocityAt(tyre.arm) - tyre.groundVelocity;
}
float ForwardSlipSpeed(const Tyre& tyre, const Motion& body) {
  // Positive when the wheel turns too slowly for its speed: 10 over the ground with a spin of 18
  // and a radius of 0.5 gives 1.
  return Dot(VelocityOverGround(tyre, body), tyre.forward.direction) - tyre.spin * tyre.radius;
}
float SidewaysSlipSpeed(const Tyre& tyre, const Motion& body) {
  return Dot(VelocityOverGround(tyre, body), tyre.sideways.direction);
}

// Below the curve's peak the tyre acts as a damper (the softness); beyond it the curve is the limit.
void Prepare(Tyre::Grip& grip, float slipSpeed, float rollingSpeed, float loadImpulse) {
  const FrictionCurve& curve = grip.curve;
  grip.slip = slipSpeed / std::max(rollingSpeed, kSlowestRolling);
  grip.limit = curve.stiffness * curve.Evaluate(std::max(std::abs(grip.slip), curve.peakSlip)) * loadImpulse;
  const float peakImpulse = curve.stiffness * curve.peakValue * loadImpulse;
  // Chosen so that a slip at the peak is balanced by the peak impulse. With a peak slip of 0.2, a
  // speed of 10 and a peak impulse of 100 it is 0.02, so a slip speed of 1 is held by 50. At rest
  // it is zero, and the tyre holds firmly up to its limit.
  grip.softness = peakImpulse > 0 ? curve.peakSlip * rollingSpeed / peakImpulse : 0;
}

// Returns the change of the accumulated impulse.
float Relax(float& impulse, float speed, float inverseMass, float softness, float limit) {
  if (inverseMass + softness <= 0) return 0;
  const float before = impulse;
  // The total is clamped and not the change, so a later sweep can take back what an earlier one
  // gave. From 0, a speed of 2 with inverse mass 0.5, no softness and a limit of 3 asks for -4 and
  // gets -3.
  impulse = Clamp(impulse - (speed + softness * impulse) / (inverseMass + softness), -limit, limit);
  return impulse - before;
}

// Returns whether the brake holds the wheel still.
bool Brake(Tyre& tyre, float step) {
  const float limit = tyre.brakeTorque * step;
  tyre.spin += Relax(tyre.brakeImpulse, tyre.spin, 1 / tyre.inertia, 0, limit) / tyre.inertia;
  // The comparison is strict so that a wheel without brake torque, where both sides are 0, counts
  // as free.
  return std::abs(tyre.brakeImpulse) < limit;
}

float Grip(Tyre::Grip& grip, Vec3 arm, float slipSpeed, float wheelInverseMass, Motion& body) {
  const float inverseMass = body.InverseMassAt(arm, grip.direction) + wheelInverseMass;
  const float change = Relax(grip.impulse, slipSpeed, inverseMass, grip.softness, grip.limit);
  body.AddImpulse(grip.direction * change, arm);
  return change;
}

void Sweep(Tyre& tyre, Motion& body, float step) {
  // Comes before the load check, so that a wheel in the air is braked too.
  const bool locked = Brake(tyre, step);
  if (tyre.load <= 0) return;
  // A locked wheel cannot give way by turning, so the body alone yields to the impulse.
  const float wheelInverseMass = locked ? 0 : tyre.radius * tyre.radius / tyre.inertia;
  const float change = Grip(tyre.forward, tyre.arm, ForwardSlipSpeed(tyre, body), wheelInverseMass, body);
  tyre.spin -= change * tyre.radius / tyre.inertia;
  // The grip has just changed the spin, so the brake must act again to hold the wheel.
  Brake(tyre, step);
  Grip(tyre.sideways, tyre.arm, SidewaysSlipSpeed(tyre, body), 0, body);
}

}  // namespace

float Motion::InverseMassAt(Vec3 arm, Vec3 direction) const {
  // How much the speed at the arm changes per unit of impulse along the direction, from both
  // moving and turning the body.
  const Vec3 lever = Cross(arm, direction);
  return Dot(direction, inverseMass * direction) + Dot(lever, inverseInertia * lever);
}

void Motion::AddImpulse(Vec3 impulse, Vec3 arm) {
  velocity += inverseMass * impulse;
  angularVelocity += inverseInertia * Cross(arm, impulse);
}

void SolveTyres(std::span<Tyre> tyres, Motion& body, float step) {
  for (Tyre& tyre : tyres) {
    if (tyre.load <= 0) continue;
    const float rollingSpeed = std::abs(Dot(VelocityOverGround(tyre, body), tyre.forward.direction));
    Prepare(tyre.forward, ForwardSlipSpeed(tyre, body), rollingSpeed, tyre.load * step);
    Prepare(tyre.sideways, SidewaysSlipSpeed(tyre, body), rollingSpeed, tyre.load * step);
  }
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    for (Tyre& tyre : tyres) Sweep(tyre, body, step);
  }
}

}  // namespace karvoss::physics
