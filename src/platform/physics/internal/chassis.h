#pragma once

#include "platform/physics/internal/body.h"

namespace karvoss::physics {

// One step of a body's wheels: finds the ground, works the springs and lets the tyres grip.
class Chassis {
 public:
  // The dampers read `before`, the motion without this step's forces.
  Chassis(Body& body, const Motion& before, float step)
      : body_(body), before_(before), centre_(body.WorldCentre()), step_(step) {}

  void Roll();

 private:
  void FindGround(WheelCollider& wheel) const;
  Tyre SpinUp(const WheelCollider& wheel) const;
  void CarryLoad(WheelCollider& wheel, Tyre& tyre);
  void Finish(WheelCollider& wheel, const Tyre& tyre) const;

  Body& body_;
  Motion before_;
  Vec3 centre_;
  float step_;
};

}  // namespace karvoss::physics
