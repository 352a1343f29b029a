#pragma once

#include "vehicles/enemies/enemy_controller_base.h"

namespace karvoss {

// An enemy with guns, which fire at will or in bursts. As it stands, a turret.
class CONEnemyShootable : public CONEnemyControllerBase {
 public:
  std::vector<Ref<ACTWeapon>> weapons;
  Ref<ACTWeapon> weapon;  // The one that a mission can silence; optional.
  bool hasCooldown = false;
  float cooldown = 0;   // Seconds between bursts.
  float shootTime = 0;  // Seconds that a burst lasts.

  void Init() override;
  void SetTarget(Ref<IControllsVehicle> target) override;
  void AddEnemy(Ref<Node> t) override;

  void OnFrame() override;

 protected:
  // The part of `Init` that needs a target; an enemy that comes on without one stays idle.
  virtual void Engage() {}
  void AllowShooting(bool allowed);

  Ref<IControllsVehicle> player;  // The target that is nearest along the track.

 private:
  void AimWeaponsAt(Ref<Node> target);
  void PaceBursts();

  float _currentTime = 0;

  KV_FIELDS(CONEnemyShootable, CONEnemyControllerBase, weapons, weapon, hasCooldown, cooldown, shootTime);
};

}  // namespace karvoss
