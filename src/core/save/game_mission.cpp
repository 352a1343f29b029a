/*
 * Keeps the records of the day's missions and the timing of the daily chest. GetMission makes a
 * record on first request, and Refresh discards them all when a day begins. The plan of the day is
 * the row of the week's table at dayTask. HasCompliteGameMission walks that plan, swaps a mission
 * for which too little work is left, and compares progress with the next unrewarded stage.
 * WorkLeft takes the remaining work from the campaign and shop records.
 */
#include "core/save/game_mission.h"

#include "core/config/config_loader.h"
#include "core/config/daily_tables.h"
#include "core/config/tasks_relations.h"
#include "core/save/day_in_play.h"
#include "core/save/levels.h"
#include "core/save/shop.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

using GameMission = ProgressCokies::GameMission;
using Kind = SCRDailyMission::eTypeTask;
using Mission = ProgressCokies::Levels::LevelsItem;

constexpr int kUpgradesOfACar = 4 * ProgressCokies::Shop::Car::kHighestLevel;
constexpr int kRepeatingChestDays = 3;

int CountCampaignMissions(FunctionRef<bool(const Mission&)> matches) {
  const auto& missions = ProgressCokies::levels().levelTasks;
  return static_cast<int>(
      std::ranges::count_if(missions, [&](const auto& mission) { return matches(*mission); }));
}

int CountWonFewerTimesThan(int wins) {
  return CountCampaignMissions([wins](const Mission& mission) { return mission.countWon < wins; });
}

bool HasObjective(const Mission& mission, TaskType objective) {
  const auto row = ConfigLoader::TaskRelations()->Task(mission.id);
  // A mission without a row in the table matches no objective.
  return row && row->task == objective;
}

// Nothing for the kinds that never run out.
std::optional<int> WorkLeft(Kind kind) {
  const ProgressCokies::Shop& shop = ProgressCokies::shop();
  switch (kind) {
    // The three box kinds differ only in the wins they look for: a mission won once no longer
    // counts for wood, but still does for silver and gold.
    case Kind::BoxOpenWood: return CountWonFewerTimesThan(1);
    case Kind::BoxOpenSilver: return CountWonFewerTimesThan(2);
    case Kind::BoxOpenGold: return CountWonFewerTimesThan(3);
    case Kind::Upgrade: return kUpgradesOfACar * static_cast<int>(shop.cars.size()) - shop.CountUpgrades();
    case Kind::KillBoss:
      return CountCampaignMissions(
          [](const Mission& mission) { return HasObjective(mission, TaskType::KillBoss) && !mission.won; });
    case Kind::WinConvoi:
      return CountCampaignMissions([](const Mission& mission) {
        return HasObjective(mission, TaskType::Support) &&
               mission.countWon < ProgressCokies::Levels::kWinsToComplete;
      });
    default: return std::nullopt;
  }
}

}  // namespace

Saved<GameMission::GameMissionItem> GameMission::GetMission(int index) {
  if (const Saved<GameMissionItem> found = FindBy(AllGameMission, &GameMissionItem::indexMission, index))
    return found;
  // The new record takes its kind from the daily table, so the index must have a row there.
  return Append(AllGameMission, {.indexMission = index,
                                 .typeMission = ConfigLoader::DailyMission()->GetMission(index)->typeTask});
}

Saved<GameMission::GameMissionItem> GameMission::GetMission(Kind type) {
  if (const Saved<GameMissionItem> found = FindBy(AllGameMission, &GameMissionItem::typeMission, type))
    return found;
  int index = 0;
  // One past the highest index in use, so that a lookup by index cannot confuse two records.
  // Indices 0 and 3 give 4, and an empty list gives 0.
  for (const auto& mission : AllGameMission) index = std::max(index, mission->indexMission + 1);
  return Append(AllGameMission, {.indexMission = index, .typeMission = type});
}

bool GameMission::IsNewDay() const { return karvoss::IsNewDay(beginDate); }

bool GameMission::IsClockBehind() const { return karvoss::IsClockBehind(beginDate); }

DateTime GameMission::NextBoxAt() const {
  // With openNextBox at 10:00 and the clock set back to 8:00, the first box is due at 8:00, a
  // later one still at 10:00.
  return countOpenBox == 0 ? std::min(openNextBox, Clock::UtcNow()) : openNextBox;
}

bool GameMission::IsNextBoxDue() const { return NextBoxAt() <= Clock::UtcNow(); }

void GameMission::Refresh() {
  AllGameMission.clear();
  beginDate = Clock::Today();
  // In UTC, unlike beginDate, because NextBoxAt compares it with UtcNow.
  openNextBox = Clock::UtcNow();
  claimed = claimedDayliReward = isUseExactor = ExactorisInit = false;
  countOpenBox = indexCoefExactor = 0;
  drawnPrize = -1;
  ++gameDays;
  if (++dayTask >= std::ssize(ConfigLoader::WeekMission()->days)) dayTask = 0;
  const int chestDays = static_cast<int>(ConfigLoader::DailyRewardNew()->listRewards.size());
  // Past the end only the last three chest days repeat: in a table of 10, position 9 is followed
  // by 7. The table must have at least three rows, or the position would turn negative.
  if (++daydailyreward >= chestDays) daydailyreward = chestDays - kRepeatingChestDays;
}

bool GameMission::CheckHasAvailable(Kind task, int needCount) {
  // A kind that never runs out is taken to have exactly what is asked, so the test passes.
  return WorkLeft(task).value_or(needCount) >= needCount;
}

bool GameMission::HasCompliteGameMission() {
  const SCRDailyMissionSevenDay& week = *ConfigLoader::WeekMission();
  // Held by value, so that the swap below does not alter the shared table.
  for (SCRDailyMission::DailyMission row : week.days.at(dayTask).missions) {
    if (!CheckHasAvailable(row.typeTask, row.needValue.at(0) - GetMission(row.typeTask)->CountComplited)) {
      row = week.MissionChange(std::move(row));
    }
    // Fetched after the swap, so that it belongs to the mission now in `row`.
    const GameMissionItem& record = *GetMission(row.typeTask);
    // Has to come before the stage lookup, where at() throws once CountComplited is past the last
    // stage.
    if (record.isComplete || row.HasCompleteOrCompliteFb()) continue;
    if (record.MyValues >= row.needValue.at(record.CountComplited)) return true;
  }
  return false;
}

bool GameMission::AllMissionComplite() {
  return std::ranges::all_of(ConfigLoader::WeekMission()->days.at(dayTask).missions, [this](const auto& row) {
    // Rows that HasExactorOrFb picks out count as done without a record.
    return row.HasExactorOrFb() || GetMission(row.typeTask)->isComplete;
  });
}

}  // namespace karvoss
