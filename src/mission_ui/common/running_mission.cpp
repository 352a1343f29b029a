/*
 * Answers from the mission manager's current task and the save at the moment of the call. Nothing
 * is stored here, so answers can change once a result is saved.
 */
#include "mission_ui/common/running_mission.h"

#include "core/app/man_game_manager.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "mission/managers/base_manager.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"

namespace karvoss::running_mission {
namespace {

// No record counts as no rewarded win.
int BoxStepIn(ProgressCokies::Levels& list) {
  const auto record = list.GetLevelByID(MANBaseManager::taskId);
  return record ? record->rewardBluePrint : 0;
}

}  // namespace

const SCRTasksRelations::TaskItem& Task() { return *Found(MANBaseManager::task); }

int BoxStep() { return BoxStepIn(ProgressCokies::GetLevels(MANBaseManager::typeGamePlay)); }

// A mission without a campaign record gives false, just like one already won.
bool AwaitsFirstWin() {
  const auto record = ProgressCokies::levelSave().GetLevelByID(MANBaseManager::taskId);
  return record && !record->won;
}

TaskType ShownObjective() {
  // Looks in the campaign list whatever the game mode, unlike BoxStep.
  const bool bossIsGone = Task().task == TaskType::KillBoss && BoxStepIn(ProgressCokies::levelSave()) > 0;
  return bossIsGone ? TaskType::ToFinish : Task().task;
}

std::string Number(const std::string& templateKey) {
  if (Task().indexMapNumber.empty()) return "";
  const std::string text = FillIn(MANLocalizationManager::GetWord(templateKey), Task().indexMapNumber);
  // When the template yields no text, number 12 reads "Mission 12".
  return text.empty() ? "Mission " + Task().indexMapNumber : text;
}

std::string Name() { return MANLocalizationManager::GetWord(Task().realNameMission); }

bool CoinsAreDoubled() { return ProgressCokies::progressGame().doubleCoins > Clock::UtcNow(); }

RestartPrice PriceOfRestart() {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  // This event is priced by its own car, not by the one the player chose.
  int fuel = KVGameConfig::GetNeedFuel(MANLevelBuilder::Zovorevad() ? Helpers::ATOMCAR : progress.choosenCar);
  MANGameManager::IsStaticPriceFuel(Task().task, fuel);
  const bool isCharged = MANGameManager::IsNeedFuel(Task().task);
  // Too high only if fuel is charged, is not unlimited and falls short: 4 against a price of 5 is,
  // 5 against 5 is not.
  return {fuel, isCharged, isCharged && !progress.InfinityFuel && progress.countFuel < fuel};
}

}  // namespace karvoss::running_mission
