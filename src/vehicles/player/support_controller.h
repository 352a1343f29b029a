#pragma once

#include "platform/physics/contacts.h"
#include "vehicles/actors/damage_actor.h"
#include "vehicles/driving/controlls_vehicle.h"
#include "vehicles/driving/roof_timer.h"

namespace karvoss {

class CONPlayerControlls;

// The car to be escorted. It drives a little ahead of the player, and the mission fails with its death.
class CONSupportController : public CONDamageActor, public IControllsVehicle, public CollisionListener {
 public:
  Ref<CONVehicleController> vehicle;
  float _coofSpeedCar = 1;  // Its top speed as a share of the player's.
  std::vector<Ref<ACTWeapon>> weapons;
  Ref<CONPlayerControlls> player;  // To be set before its first frame.

  Ref<CONVehicleController> Vehicle() const override { return vehicle; }
  void SetEnable(bool enable) override { SetEnabled(enable); }
  void Dead(eTypeDamage type) override;

  void OnStart() override;
  void OnFrame() override;
  void OnCollisionStay(const Collision&) override;

 private:
  float _defaultDirection = 0;
  RoofTimer roof_;

  KV_FIELDS(CONSupportController, CONDamageActor, vehicle, _coofSpeedCar, weapons, GoToPlayerDirection,
            OffsetPlayerDirection);
};

}  // namespace karvoss
