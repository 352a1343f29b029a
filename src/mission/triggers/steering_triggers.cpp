/*
 * Redirects the main camera when something on the Player layer enters, and makes entering cars
 * head for the player's direction until they leave. Camera changes go to the controller on the
 * main camera's node, and leaving the volume does not undo them. The direction changer remembers
 * the cars it has switched, so that entry and exit act once for a car.
 */
#include "mission/triggers/steering_triggers.h"

#include "platform/maths/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/driving/controlls_vehicle.h"

namespace karvoss {
namespace {

constexpr float kStrongestShake = 0.4f;

Ref<IControllsVehicle> CarOf(const Collider& collider) {
  return collider.Body() ? collider.Body()->node->Get<IControllsVehicle>() : nullptr;
}

}  // namespace

KV_REGISTER(TRGCameraControlls, TRGEnemyDirectionChanger);

void TRGCameraControlls::OnTriggerEnter(Ref<Collider> other) {
  if (!IsOnLayer(*other, "Player")) return;
  CONCameraController& camera = *Camera::Main()->node->Get<CONCameraController>();
  switch (type) {
    case eTypeTrigger::Move:
      // Any earlier hold is released before a new direction is set, and the hold is then renewed
      // or left off as `holdValue` says.
      camera.SetHoldDirection(false);
      if (holdValue) camera.SetNewDirection(value, duration);
      camera.SetHoldDirection(holdValue);
      break;
    case eTypeTrigger::ChangePerspective:
      // With `holdValue` off, 0 and 1 replace the configured value and factor.
      camera.CameraPerspectiveField(holdValue ? value : 0, duration, holdValue ? addValue : 1);
      camera.SetHoldDistance(holdValue);
      break;
    case eTypeTrigger::ChangeZoom:
      camera.SetHoldDistance(false);
      if (holdValue) camera.SetNewDistance(value, duration);
      camera.SetHoldDistance(holdValue);
      break;
    case eTypeTrigger::Shake: camera.SetCameraShake(duration, value, kStrongestShake); break;
  }
}

void TRGEnemyDirectionChanger::OnTriggerEnter(Ref<Collider> other) {
  const Ref<IControllsVehicle> car = CarOf(*other);
  // A car already noted is skipped, so another of its colliders does not draw a new offset.
  if (!car || std::ranges::count(visitors_, car) > 0) return;
  visitors_.push_back(car);
  car->GoToPlayerDirection = true;
  car->OffsetPlayerDirection = float(Random::Range(-2, 2));
}

void TRGEnemyDirectionChanger::OnTriggerExit(Ref<Collider> other) {
  const Ref<IControllsVehicle> car = CarOf(*other);
  // The flag is cleared just for cars noted here; the offset keeps its last value.
  if (car && std::erase(visitors_, car) > 0) car->GoToPlayerDirection = false;
}

}  // namespace karvoss
