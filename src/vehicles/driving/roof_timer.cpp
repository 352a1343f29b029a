/*
 * Adds up the time that a car reports contact while nearly still and upside down, and drops to
 * zero at the first report that finds it otherwise.
 */
#include "vehicles/driving/roof_timer.h"

#include "platform/physics/rigid_body.h"

namespace karvoss {

void RoofTimer::NoteContact(const RigidBody& car) {
  constexpr float kStillSpeed = 0.2f;
  constexpr float kStillTurning = 5;
  const bool stuck = Length(car.Velocity()) < kStillSpeed && Length(car.AngularVelocity()) < kStillTurning &&
                     car.node->Up().y < 0;
  instantDeath = stuck ? instantDeath + Time::Delta() : 0;
}

}  // namespace karvoss
