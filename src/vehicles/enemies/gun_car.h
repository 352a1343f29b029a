#pragma once

#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {

class ACTRocketLauncher;

// Keeps a firing position beside its target, in a lane clear of other cars, and falls back while its gun
// cools.
class CONEnemyVehicleShoot : public CONEnemyVehicle {
 public:
  KV_NESTED_ENUM(eTypeShootVehicle, Car, MotorCycle, Truck);

  float offsetDistance = 0;  // How far ahead of the firing position it keeps.
  eTypeShootVehicle typeCar = eTypeShootVehicle::Car;

  void Init() override;
  void Dead(eTypeDamage type) override;

  void OnCreate() override;
  void OnFrame() override;

 protected:
  void Engage() override;
  void Execute() override;

 private:
  float FiringPosition() const;
  float Throttle(float needX) const;
  float ChooseLane() const;
  void FaceTheFight();
  Routine ShoutInTheAir();

  float _randomSpeed = 0;  // Sets its pace apart from the others'.
  float _needSpeed = 1;    // The throttle.

  KV_FIELDS(CONEnemyVehicleShoot, CONEnemyVehicle, offsetDistance, typeCar);
};

// A gun car that also fires volleys of rockets at close range, activated or not.
class CONEnemyVehicleRocket : public CONEnemyVehicleShoot {
 public:
  Ref<ACTRocketLauncher> rocketLauncher;
  std::vector<Ref<ACTRocketLauncher>> addRocketLauncher;
  float rocketCooldown = 0;  // Seconds between volleys.
  float _pauseCooldonw = 0;  // Seconds by which the additional launchers follow.

  void SetTarget(Ref<IControllsVehicle> target) override;

  void OnCreate() override;
  void OnFrame() override;

 private:
  Routine FireVolley();

  std::vector<Ref<Node>> _possibleTargets;
  float _currentCooldown = 0;

  KV_FIELDS(CONEnemyVehicleRocket, CONEnemyVehicleShoot, rocketLauncher, addRocketLauncher, rocketCooldown,
            _pauseCooldonw);
};

}  // namespace karvoss
