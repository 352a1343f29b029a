/*
 * Reacts to colliders that enter a volume: each handler first checks who entered, then passes its
 * settings to the spawner or the mission manager. Four of the five record their use in activated_;
 * the dialogue switches its node off instead.
 */
#include "mission/triggers/activators.h"

#include "core/config/config_loader.h"
#include "core/config/scr_defficile_level.h"
#include "core/helpers/helpers.h"
#include "mission/managers/base_manager.h"
#include "platform/animation/animator.h"
#include "vehicles/enemies/spawner_manager.h"

namespace karvoss {

KV_REGISTER(TRGEnemyActivator, TRGCompanionActivator, TRGGhostActivator, TRGDeathMatch, TRGDialogue);

void TRGEnemyActivator::OnTriggerEnter(Ref<Collider> other) {
  // The order matters: the exchange runs after the check, so a collider that is turned away does
  // not use the trigger up.
  if (!IsFriendly(*other) || std::exchange(activated_, true)) return;
  // With 12 rows, an index of 20 gives row 11.
  const int row = std::min(choosenIndex, int(ConfigLoader::EnemyDifficulty()->Items.size()) - 1);
  // Both the place and the x from which the enemy acts are passed in world coordinates.
  MANSpawnerManager::SpawnEnemyVehicle(row, choosenDifficulty, node->Position() + position,
                                       node->Position().x + activationOffset, isBoss);
}

void TRGCompanionActivator::OnTriggerEnter(Ref<Collider> other) {
  if (other->node->tag != "Player" || std::exchange(activated_, true)) return;
  MANSpawnerManager::SpawnCompanionVehicle(node->Position() + position, node->Position().x + activationPoint);
}

void TRGGhostActivator::OnTriggerEnter(Ref<Collider> other) {
  if (!IsFriendly(*other) || std::exchange(activated_, true)) return;
  MANBaseManager::Instance()->RegisterGhost(MANSpawnerManager::Instance()->SpawnGhost(node->Position()));
}

void TRGDeathMatch::OnTriggerEnter(Ref<Collider> other) {
  if (!Helpers::HasParentTag("Player", other->node) || std::exchange(activated_, true)) return;
  MANBaseManager::Instance()->OnDeathMatchBegin(carItems, needTime, animAfterPass, needKey);
}

void TRGDialogue::OnTriggerEnter(Ref<Collider> other) {
  if (!Helpers::HasParentTag("Player", other->node)) return;
  node->SetActive(false);
  MANBaseManager::Instance()->ForceDialogue(dialogueName);
}

}  // namespace karvoss
