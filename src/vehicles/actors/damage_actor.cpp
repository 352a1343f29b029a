/*
 * Takes damage from the booster health or, when that is zero, from the real health. Comparing the
 * share of health before and after the hit then decides on smoke, scraps and death. Collision
 * damage is first reduced by the ram's defence and joins the same path. Death runs through OnHpEnd
 * and Dead to DeathCondition, each of which a subclass can override.
 */
#include "vehicles/actors/damage_actor.h"

#include "core/pools/generation_event_in_pool.h"
#include "platform/particles/particle_system.h"
#include "vehicles/actors/ram.h"

namespace karvoss {

KV_REGISTER(CONDamageActor);

void CONDamageActor::OnCreate() {
  CONActor::OnCreate();
  if (!ram) ram = node->Get<ACTRam>();
}

void CONDamageActor::SetDamage(float damage, eTypeDamage type) {
  constexpr float kCriticalShare = 0.35f;
  if (!IsEnabled() || immortal) return;
  const float before = _currentHealth / health;
  onActorDamage(this, damage, type);

  if (boosterHp == 0) {
    SetHealth(_currentHealth - damage);
  } else if (damage > 0) {
    // A hit of 30 on a booster of 10 leaves it at 0; the other 20 are not passed on to the health.
    boosterHp = Clamp(boosterHp - damage, 0.f, startHpBoost);
  }

  const float after = _currentHealth / health;
  SetCriticalDamage(after < kCriticalShare);
  if (scrapGenerator && CanSetScraps(before, after)) scrapGenerator->Generate();
  // Requiring a change keeps further hits on an actor already at zero from killing it again.
  if (after != before && _currentHealth <= 0) OnHpEnd(type);
}

bool CONDamageActor::CanSetScraps(float previous, float current) {
  // One hit from 0.8 to 0.4 passes two steps but still yields a single burst of scraps.
  return std::ranges::any_of(std::array{0.75f, 0.5f, 0.25f},
                             [&](float step) { return previous > step && current < step; });
}

void CONDamageActor::SetCriticalDamage(bool critical) {
  if (_damageSmoke) _damageSmoke->emission = critical;
}

void CONDamageActor::SetImpulseDamage(float damage, Vec3 center) {
  const float defence =
      ram ? ram->CalculateCoofDamage(center, node->Position(), ACTRam::ImpulseType::Defend) : 0;
  SetDamage(damage * (1 - defence), eTypeDamage::Ram);
}

void CONDamageActor::OnHpEnd(eTypeDamage type) {
  if (!immortal) Dead(type);
}

void CONDamageActor::Dead(eTypeDamage) {
  onActorDead();
  Generate();
  DeathCondition();
}

}  // namespace karvoss
