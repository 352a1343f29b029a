/*
 * Keeps the event's mission records for the day in play and counts the days on which all its
 * missions were won. A win opens the missions that its row names. A new day starts with fresh
 * records, where only missions without a prerequisite are open.
 */
#include "core/save/halloween_event_mission.h"

#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"

namespace karvoss {

using Halloween = ProgressCokies::HalloweenEventMission;

Saved<Halloween::HalloweenEventItem> Halloween::GetMission(int idMission) {
  const Saved<HalloweenEventItem> mission =
      FindBy(missionHelloween, &HalloweenEventItem::idMission, idMission);
  return mission ? mission : Append(missionHelloween, {.idMission = idMission});
}

int Halloween::CountEventWin() {
  int wins = 0;
  for (const auto& row : ConfigLoader::TaskHalloween()->tasks) wins += GetMission(row.id)->complete;
  return wins;
}

bool Halloween::MissionComplete() {
  completeDay = CountEventWin() == std::ssize(ConfigLoader::TaskHalloween()->tasks);
  return completeDay;
}

void Halloween::Refresh() {
  // The old day has to be judged before the list is cleared, since the wins are counted from its
  // records.
  if (MissionComplete()) ++playDayEvent;
  completeDay = false;
  missionHelloween.clear();
  for (const auto& row : ConfigLoader::TaskHalloween()->tasks)
    GetMission(row.id)->isOpen |= row.openBy.empty();
}

void Halloween::OpenNextLevel(int id) {
  GetMission(id)->complete = true;
  if (const auto row = ConfigLoader::TaskHalloween()->Task(id)) {
    for (const int next : row->openId) GetMission(next)->isOpen = true;
  }
}

}  // namespace karvoss
