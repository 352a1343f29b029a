#pragma once

#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {

// Keeps pace beside the player and calls in other enemies behind itself. It does not wait to be activated.
class CONEnemySpawner : public CONEnemyVehicle {
 public:
  int typeEnemy = 0;        // The row of the difficulty table that it calls in, at its own level.
  float cooldownSpawn = 0;  // Seconds.

  void OnFrame() override;

 private:
  void Engage() override;
  void CallIn();

  float _curTimeSpawn = 0;
  float _needSpeed = 0;  // The throttle.

  KV_FIELDS(CONEnemySpawner, CONEnemyVehicle, typeEnemy, cooldownSpawn);
};

}  // namespace karvoss
