#pragma once

#include "vehicles/actors/actor.h"
#include "vehicles/actors/damage.h"

namespace karvoss {

// A breakable prop. It breaks once; nothing mends it.
class ACTDamageObject : public CONActor, public IDamageItem {
 public:
  using eTypeDamage = karvoss::eTypeDamage;

  float _health = 0;
  float _timeDeath = 0;  // Seconds from the last hit until it vanishes.

  float Health() const override { return _health; }
  void SetHealth(float value) override { _health = value; }
  void SetDamage(float damage, eTypeDamage typeDamage) override;
  void SetImpulseDamage(float damage, Vec3) override { SetDamage(damage, eTypeDamage::Ram); }

 private:
  Routine Break();

  bool _isDead = false;

  KV_FIELDS(ACTDamageObject, CONActor, _health, _timeDeath);
};

}  // namespace karvoss
