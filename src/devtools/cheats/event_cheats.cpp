/*
 * Moves saved dates into the past and resets event progress, so that timed content comes due
 * without waiting. No timer runs here: the functions only change stored values. Zovorevad days are
 * stamped in local time, the mine and the saloon in UTC.
 */
#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/save/game_mission.h"
#include "core/save/levels.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "devtools/cheats/cheats.h"
#include "platform/time/clock.h"

namespace karvoss::Cheats {
namespace {

using Save = ProgressCokies;
using Task = SCRTasksRelations::TaskItem;

constexpr size_t kTestMine = 3;
constexpr double kHoursToFillMine = 10;
constexpr double kHoursToOverfillMine = 12;

Save::Mine::MineItem* TestMine() {
  const auto& mines = Save::Mines().items;
  // Null when the save holds fewer than four mines; the save keeps ownership.
  return kTestMine < mines.size() ? mines[kTestMine].get() : nullptr;
}

void BeginZovorevadDay(int day) {
  Save::ProgressGame& progress = Save::progressGame();
  progress.dayPlayZovorevad = day;
  progress.lastResetDayWestland = Clock::LocalNow();
  progress.winToday = 0;
  Save::zovorevad().levelTasks.clear();
}

}  // namespace

// Steps back from the stored date, so every press ages it by one more day.
void AgeDayMissions() { Save::gamesMission().beginDate = Save::gamesMission().beginDate.AddDays(-1); }

// Counted from now, so repeated presses do not add up.
void AgeSaloonDailyTimer() { Save::progressGame().timeDailyTask = Clock::UtcNow().AddDays(-1); }

void CloseSaloonDailyMissions() {
  for (const Task* daily : FindAllBy(ConfigLoader::TaskRelations()->tasks, &Task::dailyTask, true)) {
    const auto record = Save::levels().GetLevelByID(daily->id);
    record->activatedLevel = record->isOpen = false;
  }
  AgeSaloonDailyTimer();
}

void ChangeSaveToItem(int id) {
  Save::progressGame().levelBossCarEvent = id;
  for (const Task* task : FindAllBy(ConfigLoader::TaskBossEvent()->tasks, &Task::idLocation, id)) {
    const auto record = Save::levelBossCar().GetLevelByID(task->id);
    // Tasks of this stage without a record are skipped.
    if (!record) continue;
    record->activatedLevel = true;
    record->won = false;
    record->rewardBluePrint = 0;
  }
}

void ResetEventBoss() {
  Save::progressGame().levelBossCarEvent = 0;
  // The list is emptied first; the lookups below are made for their effect on it, as their results
  // are dropped.
  Save::levelBossCar().levelTasks.clear();
  for (const Task& task : ConfigLoader::TaskBossEvent()->tasks)
    Save::levelBossCar().GetLevelByID(task.id, LevelType::bosscarIvent);
}

void FillMine() {
  if (auto* mine = TestMine()) mine->lastPickup = Clock::UtcNow().AddHours(-kHoursToOverfillMine);
}

void AgeMine() {
  // Shifts the stored pickup, so two presses make 20 hours, whereas FillMine sets it to 12 hours
  // ago each time.
  if (auto* mine = TestMine()) mine->lastPickup = mine->lastPickup.AddHours(-kHoursToFillMine);
}

void NextZovorevadDay() { BeginZovorevadDay(Save::progressGame().dayPlayZovorevad + 1); }

void ResetZovorevad() {
  // Cleared here because BeginZovorevadDay, which NextZovorevadDay shares, leaves it alone.
  Save::progressGame().wonZovorevadMission = 0;
  BeginZovorevadDay(0);
}

void AgeZovorevadDay() { Save::progressGame().lastResetDayWestland = Clock::LocalNow().AddDays(-1); }

}  // namespace karvoss::Cheats
