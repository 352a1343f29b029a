#pragma once

#include "vehicles/actors/actor.h"
#include "vehicles/actors/damage.h"

namespace karvoss {

class ACTRam;
class ParticleSystem;

// Anything with health: every car, every enemy, the ghosts.
class CONDamageActor : public CONActor, public IDamageItem {
 public:
  using DamageEvent = Event<Ref<CONDamageActor>, float, eTypeDamage>;

  Event<> onActorDead;
  DamageEvent onActorDamage;  // With the damage as it was dealt, whatever absorbs it.

  float _currentHealth = 0;  // Filled at the start.
  float health = 0;          // The maximum.
  Ref<ACTRam> ram;           // The one on the same node, unless the template says otherwise.
  Ref<ParticleSystem> _damageSmoke;
  // While any is left it swallows every hit whole, and blocks healing.
  float boosterHp = 0;
  float startHpBoost = 0;  // The booster health that was granted, and its ceiling.
  float startUpgradeBoost = 0;
  float offsetUp = 2;  // The height of the display's markers, in units.
  Ref<GenerationEventInPool> scrapGenerator;
  bool immortal = false;

  float Health() const override { return _currentHealth; }
  void SetHealth(float value) override { _currentHealth = Clamp(value, _minHP, health); }
  float MaxHealth() const { return health; }
  void SetMaxHealth(float value) { health = value; }
  float MinHp() const { return _minHP; }
  void SetMinHp(float value) { _minHP = Clamp(value, 0.f, health); }

  // Negative damage heals.
  void SetDamage(float damage, eTypeDamage type) override;
  void SetImpulseDamage(float damage, Vec3 center) override;
  virtual void OnHpEnd(eTypeDamage type);
  virtual void Dead(eTypeDamage type);
  void SetCriticalDamage(bool critical);
  // Whether the share of health fell past three quarters, a half or a quarter.
  static bool CanSetScraps(float previous, float current);

  void OnCreate() override;
  void OnStart() override { FillHealth(); }

 protected:
  void FillHealth() { _currentHealth = std::max(health, _minHP); }
  // The last step of dying.
  virtual void DeathCondition() { node->SetActive(false); }

 private:
  float _minHP = 0;

  KV_FIELDS(CONDamageActor, CONActor, health, ram, _damageSmoke, _minHP, offsetUp, scrapGenerator, immortal);
};

}  // namespace karvoss
