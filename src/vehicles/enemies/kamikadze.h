#pragma once

#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {

// Races ahead through free lanes, turns and drives head-on at the player. If it misses, it starts again.
class CONEnemyVehicleKamikadze : public CONEnemyVehicle {
 public:
  float _coofAcceleration = 2.5f;  // Its top speed as a multiple of the player's.
  float _damageSuicide = 1000;

  bool IsCharging() const { return _kamikadze; }
  // How far the nearest car in that lane will be in a second; 0 when there is none.
  float FindClosestByDirection(float lane) const;
  // Moves its lane by the offset if that lane is free and there is road beside the point.
  bool CheckSidePositions(Vec3 p, float offset);
  void Dead(eTypeDamage type) override;

  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Engage() override;
  void Charge();
  void RaceAhead();
  void ChooseLane();
  bool IsLaneBlocked(float lane) const;
  void TurnAbout();
  Routine Skid();

  bool _kamikadze = false;

  KV_FIELDS(CONEnemyVehicleKamikadze, CONEnemyVehicle, _coofAcceleration, _damageSuicide);
};

}  // namespace karvoss
