/*
 * Takes health from what touches a volume, either all of it on entry or a little on each physics
 * step inside.
 */
#include "mission/triggers/hazards.h"

#include "platform/physics/rigid_body.h"
#include "vehicles/actors/damage_actor.h"

namespace karvoss {

KV_REGISTER(TRGDeathZone, DamageTrigger, TRGDamageTrigger);

void TRGDeathZone::OnTriggerEnter(Ref<Collider> other) {
  if (const auto victim = other->node->GetInParents<IDamageItem>())
    victim->SetDamage(victim->Health(), eTypeDamage::None);
}

void DamageTrigger::OnTriggerStay(Ref<Collider> other) {
  const bool isPlayer = other->node->tag == kPlayerSide;
  // The tag is read from the collider's own node, the actor from the node of its body.
  if (!other->Body() || !(isPlayer || other->node->tag == kEnemySide)) return;
  if (const auto victim = other->Body()->node->Get<CONDamageActor>()) {
    // With a step of 0.02 seconds, a rate of 10 takes 0.2 each time.
    victim->SetDamage((isPlayer ? damage_ : damageEnemy_) * Time::kPhysicsStep, eTypeDamage::Period);
  }
}

}  // namespace karvoss
