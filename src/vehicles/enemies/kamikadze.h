#pragma once

#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {

// Races ahead through free lanes, turns and drives head-on at the player. If it misses, it starts again.
class CONEnemyVehicleKamikadze : public CONEnemyVehicle {
 public:
  float _coofAcceleration = 2.5f;  // Its top speed as a multiple of the player's.
  float _damageSuicide = 1000;

  bool IsCharging() const { return _kamikadze; }
  void Dead(eTypeDamage type) override;

  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Engage() override;
  void Charge();
  void RaceAhead();
  void ChooseLane();
  void TurnAbout();
  Routine Skid();

  bool _kamikadze = false;

  KV_FIELDS(CONEnemyVehicleKamikadze, CONEnemyVehicle, _coofAcceleration, _damageSuicide);
};

}  // namespace karvoss
