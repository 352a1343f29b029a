/*
 * Forwards each question about a car to the controller that `Vehicle()` returns, which must not be
 * null; nothing is stored here, so a new lane or top speed reaches the car itself.
 */
#include "vehicles/driving/controlls_vehicle.h"

#include "vehicles/driving/vehicle_controller.h"

namespace karvoss {

float IControllsVehicle::Direction() const { return Vehicle()->targetZPosition; }
void IControllsVehicle::SetDirection(float lane) { Vehicle()->targetZPosition = lane; }

float IControllsVehicle::MaxSpeed() const { return Vehicle()->EngineModule()->MaxSpeed; }
void IControllsVehicle::SetMaxSpeed(float rpm) { Vehicle()->EngineModule()->MaxSpeed = rpm; }

Ref<Node> IControllsVehicle::CarNode() const { return Vehicle()->node; }
Vec3 IControllsVehicle::CarPosition() const { return CarNode()->Position(); }

Vec3 IControllsVehicle::CarVelocity() const {
  // The body is missing until the controller's `OnCreate` has run; until then the car counts as
  // standing still.
  const Ref<RigidBody> body = Vehicle()->rigid;
  return body ? body->Velocity() : Vec3{};
}

}  // namespace karvoss
