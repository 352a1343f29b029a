/*
 * Answers the hub's questions from the config tables and the saved progress, and keeps no state of
 * its own. The lookups of missions in play choose their table by the game-plus flag. A fuel price
 * first settles which car is driven, because the price depends on it.
 */
#include "hub/campaign.h"

#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/remote/kv_game_config.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"

namespace karvoss {

LevelType Campaign::TypeInPlay() {
  return ProgressCokies::progressGame().PlayGamePlus ? LevelType::newGame : LevelType::normal;
}

std::vector<Mission> Campaign::MissionsInPlay() {
  std::vector<Mission> missions;
  // The loop must bind by reference: the address of a copy would dangle as soon as the loop moved
  // on.
  for (const auto& task : ConfigLoader::GetConfigs(TypeInPlay())->tasks) {
    missions.push_back({&task, ProgressCokies::levelSave().GetLevelByID(task.id)});
  }
  return missions;
}

Mission Campaign::MissionInPlay(int id) {
  return {ConfigLoader::GetConfigs(TypeInPlay())->Task(id), ProgressCokies::levelSave().GetLevelByID(id)};
}

bool Campaign::IsWon(int id) {
  const auto save = ProgressCokies::levels().GetLevelByID(id);
  // A mission without a saved record counts as not won.
  return save && save->won;
}

bool Campaign::HasEarnedGamePlus() { return IsWon(ConfigLoader::GamePlus()->idMission); }

int Campaign::CountOpenMissions() {
  return static_cast<int>(std::ranges::count_if(ProgressCokies::levels().levelTasks, [](const auto& save) {
    return save->isOpen && !save->activatedLevel;
  }));
}

int Campaign::DrivenCar(const SCRTasksRelations::TaskItem& task) {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  // Tested before the cooldown, so a needed car is returned even while it rests.
  if (task.onlyOneCar) return task.needCar;
  const bool rests = ProgressCokies::shop().cars.at(progress.choosenCar).IsCoolingDown();
  return rests ? progress.choosenNoBossCar : progress.choosenCar;
}

int Campaign::FuelPrice(const SCRTasksRelations::TaskItem& task) {
  int price = KVGameConfig::GetNeedFuel(DrivenCar(task));
  // The call's result is dropped; what counts here is the price as it stands afterwards.
  MANGameManager::IsStaticPriceFuel(task.task, price);
  return price;
}

bool Campaign::IsMultiStage(const SCRTasksRelations::TaskItem& task) {
  return task.task == TaskType::RescueFriend || task.task == TaskType::TheftAuto;
}

}  // namespace karvoss
