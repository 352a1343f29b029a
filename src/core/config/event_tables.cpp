/*
 * Loads the event tables from fixed paths and works out what needs more than one field: a
 * tournament stage's tasks and the mission that opens an event.
 */
#include "core/config/event_tables.h"

#include "core/config/config_loader.h"
#include "platform/time/clock.h"

namespace karvoss {

Found<const SCRBossCarsEvents> SCRBossCarsEvents::Instance() {
  return ConfigLoader::Load<SCRBossCarsEvents>("Config/CNFBossCarsEvents");
}

std::vector<const SCRTasksRelations::TaskItem*> SCRBossCarsEvents::GetTaskFromLevel(int id) {
  return FindAllBy(ConfigLoader::TaskBossEvent()->tasks, &SCRTasksRelations::TaskItem::idLocation, id);
}

Found<const SCRZovorevadEventConfig> SCRZovorevadEventConfig::Instance() {
  return ConfigLoader::Load<SCRZovorevadEventConfig>("Config/CNFZovorevadEventConfig");
}

int SCRZovorevadEventConfig::IdMissionOpen() const {
  // The date itself counts as after: with 1 May set, 30 April still gives the first mission and 1
  // May the second. An impossible date throws.
  return Clock::Today() >= TimeNewLevelEvent() ? openAfterMissionAfterTime : openAfterMission;
}

Found<const SCRSpringEvent> SCRSpringEvent::Instance() {
  return ConfigLoader::Load<SCRSpringEvent>("Config/CNFSpringEvent");
}

Found<const SCRCrossmenuDisableWinter> SCRCrossmenuDisableWinter::Instance() {
  return ConfigLoader::Load<SCRCrossmenuDisableWinter>("Config/CNFDisableWinter");
}

}  // namespace karvoss
