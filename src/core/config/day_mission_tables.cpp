/*
 * Swaps a day mission's kind, text and targets by table, leaving its rewards and stages alone.
 */
#include "core/config/day_mission_tables.h"

namespace karvoss {

SCRDailyMission::DailyMission SCRDailyMissionSevenDay::MissionChange(
    SCRDailyMission::DailyMission mission) const {
  if (const Found<const ChangeMission> change =
          FindBy(changeMissions, &ChangeMission::changeType, mission.typeTask)) {
    mission.typeTask = change->changeTo;
    mission.description = change->description;
    // The fraction is dropped first: 2.9 turns a target of 10 into 20.
    for (int& target : mission.needValue) target *= TruncateToInt(change->coofValue);
  }
  return mission;
}

}  // namespace karvoss
