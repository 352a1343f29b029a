/*
 * Switches one list of scene nodes off and another on, skipping empty entries.
 */
#include "events/tournament/level_boss_event_change.h"

#include "platform/scene/search.h"

namespace karvoss {
namespace {

void SetActive(const std::vector<Ref<Node>>& objects, bool active) {
  for (const Ref<Node>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

KV_REGISTER(LevelBossEventChange);

Ref<LevelBossEventChange> LevelBossEventChange::Instance() { return SceneInstance<LevelBossEventChange>(); }

void LevelBossEventChange::ChangeBoss() const {
  // Enabling comes second, so a node that stands in both lists ends up active.
  SetActive(_listDisableObject, false);
  SetActive(_listEnableObject, true);
}

}  // namespace karvoss
