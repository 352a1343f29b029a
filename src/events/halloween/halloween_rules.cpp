/*
 * Works out from the save and the config when halloween can be played. The season's end is common
 * to all players, while the player's own period starts when Begin dates it and is limited both by
 * calendar days and by event days used.
 */
#include "events/halloween/halloween_rules.h"

#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/config/rule_tables.h"
#include "core/save/halloween_event_mission.h"
#include "events/panel/event_actions.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

ProgressCokies::HalloweenEventMission& Progress() { return ProgressCokies::HalloweenEvent(); }

DateTime UtcToday() { return Clock::UtcNow().Date(); }

DateTime PlayEnd() {
  return Progress().dataStartEvent.AddDays(ConfigLoader::GameConfig()->DaysHalloweenEvent);
}

int EventDaysToPlay() {
  return ConfigLoader::GameConfig()->CountPlayMissionHalloween - Progress().playDayEvent;
}

// With 5 event days allowed and playDayEvent at 4, one day remains, and winning all its missions
// ends play early. By the calendar, a start on the 20th with 5 days runs out at 00:00 UTC on the
// 25th.
bool IsPlayRunning() {
  const int daysToPlay = EventDaysToPlay();
  const bool lastDayIsDone = daysToPlay == 1 && Progress().MissionComplete();
  return PlayEnd().Date() >= Clock::UtcNow() && daysToPlay > 0 && !lastDayIsDone;
}

}  // namespace

bool HalloweenRules::IsSeasonRunning() {
  return ConfigLoader::HalloweenEvent()->GetDateEndHalloweenEvent().Date() > UtcToday();
}

// In season, enough won levels let in a player whose period is running or has not begun. After it,
// a running period may be played out, and a newcomer needs the opening campaign mission won.
bool HalloweenRules::IsOpen() {
  const bool begun = Progress().playeStartEvent;
  if (IsSeasonRunning()) {
    return ProgressCokies::levels().CountWonLevels() >= ConfigLoader::GameConfig()->CountMissionHalloween &&
           (IsPlayRunning() || !begun);
  }
  return (!begun && IsCampaignMissionWon(ConfigLoader::HalloweenEvent()->idMissionOpen)) || IsPlayRunning();
}

bool HalloweenRules::HasEnded() {
  return Progress().playeStartEvent && PlayEnd().Date() < UtcToday() && EventDaysToPlay() <= 0;
}

// Part days are dropped: with 5 days from the 20th, noon on the 20th gives 4.
int HalloweenRules::DaysLeft() { return (PlayEnd() - Clock::UtcNow()).Days(); }

bool HalloweenRules::IsMissionWaiting(int id) {
  const auto mission = Progress().GetMission(id);
  return mission->isOpen && !mission->complete;
}

bool HalloweenRules::HasMissionWaiting() {
  return std::ranges::any_of(ConfigLoader::TaskHalloween()->tasks, IsMissionWaiting,
                             &SCRTasksRelations::TaskItem::id);
}

void HalloweenRules::Begin() {
  // The flag is set and its old value tested in one step, so later calls leave the start date
  // alone.
  if (std::exchange(Progress().playeStartEvent, true)) return;
  Progress().dataStartEvent = UtcToday();
  Progress().Refresh();
}

}  // namespace karvoss
