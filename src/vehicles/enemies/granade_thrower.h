#pragma once

#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {

// Races along a track above the player's, leaps across it, drops one grenade and is gone. It does not wait to
// be activated.
class CONEnemyThrowGranade : public CONEnemyVehicle {
 public:
  Pool::eTypePool granade = Pool::eTypePool::Granade;
  bool throwing = false;    // It has turned towards the player's lane.
  bool setGranade = false;  // It has dropped the grenade.

  void Init() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void Engage() override;
  void Attack();

  Vec3 dir{};  // Its forward axis when it was last on the ground; it keeps that pitch in the air.
  float _time = 0;

  KV_FIELDS(CONEnemyThrowGranade, CONEnemyVehicle, granade, throwing, setGranade);
};

}  // namespace karvoss
