/*
 * Keeps a list of open contacts with damaging colliders and deals damage only when a new contact
 * is the sole one. Triggers and solid collisions feed the same list, so overlapping hazards hurt
 * once until all are left.
 */
#include "vehicles/actors/trigger_receiver.h"

#include "audio/music_manager.h"
#include "mission/triggers/hazards.h"
#include "vehicles/actors/damage_actor.h"

namespace karvoss {

KV_REGISTER(ACTTriggerReceiver);

void ACTTriggerReceiver::Touch(Ref<Collider> other) {
  if (other->node->tag != "DamageTrigger") return;
  // One that was switched off while it touched never reports its exit.
  std::erase_if(colissions, [](const Ref<Collider>& open) { return !open || !open->IsRunning(); });
  // Added before the checks below, so a tagged collider without a TRGDamageTrigger also counts as
  // open and holds off damage from others.
  colissions.push_back(other);
  const Ref<TRGDamageTrigger> trigger = other->node->Get<TRGDamageTrigger>();
  if (colissions.size() > 1 || !trigger) return;
  damageObj->SetDamage(trigger->damage, eTypeDamage::None);
  if (trigger->audioAction != Audio::Action::None) MusicManager::PlayAudio(trigger->audioAction);
}

void ACTTriggerReceiver::Leave(Ref<Collider> other) {
  if (const auto open = std::ranges::find(colissions, other); open != colissions.end())
    colissions.erase(open);
}

}  // namespace karvoss
