/*
 * Mends a loaded save step by step until it fits the present mission, car, mine and megapack
 * tables. The steps hand nothing to each other directly: what one changes, a later one reads from
 * the shared saved records, so their order matters. Missing mission records are made early,
 * prerequisite links are mended next, and daily missions and mines are settled after that. A
 * failure in one mission's links is logged and passed over.
 */
#include "core/save/open_after_update.h"

#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/mine_tables.h"
#include "core/config/tasks_relations.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/levels.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/save_limits.h"
#include "core/save/shop.h"
#include "core/time/network_manager.h"
#include "garage/shop/scr_show_megapacks.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

using Save = ProgressCokies;
using Item = Save::Levels::LevelsItem;
using Row = SCRTasksRelations::TaskItem;

const SCRTasksRelations& MainTable() { return *ConfigLoader::TaskRelations(); }
// Dereferences at once, so the id must have a row in the main table; without one there is no
// record to give.
Item& Mission(int id) { return *Save::levels().GetLevelByID(id); }
bool IsLocked(const Item& mission) { return !mission.isOpen && !mission.activatedLevel; }
bool IsBeaten(const Item& mission) { return mission.isOpen && mission.won; }
bool Lists(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }
int BlueprintsNeeded(int car) { return ConfigLoader::CarUpgrade()->Cars.at(car).CountBluePrint; }

// Unlocks missions of this kind whose prerequisites are all used up: won, prize taken and three
// box steps rewarded. With opensBy {4, 7}, where 4 is used up and 7 is at step 2, the list becomes
// {7} and the mission stays locked.
void ActivateAfterThirdWins(TaskType objective) {
  for (const Row* row : FindAllBy(MainTable().tasks, &Row::task, objective)) {
    Item& mission = Mission(row->id);
    // An empty list is skipped because the assignment after the loop would otherwise activate the
    // mission, though no prerequisite was struck off here.
    if (!IsLocked(mission) || mission.won || mission.opensBy.empty()) continue;
    for (const int id : row->openBy) {
      const Item& before = Mission(id);
      const bool exhausted =
          IsBeaten(before) && before.tookThePrize && before.rewardBluePrint >= Save::Levels::kLastBoxStep;
      const auto listed = std::ranges::find(mission.opensBy, id);
      if (exhausted && listed != mission.opensBy.end()) mission.opensBy.erase(listed);
    }
    mission.activatedLevel = mission.opensBy.empty();
  }
}

// Brings a locked mission's list in line with its table row: a beaten prerequisite is removed, a
// locked one that is not listed is added. One that is activated or open but not yet won changes
// nothing.
void TakeOverPrerequisites(Item& mission) {
  for (const int id : MainTable().Task(mission.id)->openBy) {
    const Item& before = Mission(id);
    // The first win already makes such a mission beaten, so without this test it would be struck
    // off before its third box step.
    if (MainTable().Task(id)->TakesThreeWins() && before.rewardBluePrint < Save::Levels::kLastBoxStep)
      continue;
    if (IsBeaten(before)) {
      std::erase(mission.opensBy, id);
    } else if (IsLocked(before) && !Lists(mission.opensBy, id)) {
      mission.opensBy.push_back(id);
    }
  }
}

// Must follow TakeOverPrerequisites, because a list found empty here unlocks the mission;
// prerequisites new in the table have to be added before that. A saved list {3, 9} with a row
// naming only 3 becomes {3}, and the mission stays locked.
void DropWithdrawnPrerequisites(Item& mission) {
  const Row& row = *MainTable().Task(mission.id);
  std::erase_if(mission.opensBy, [&row](int id) { return !Lists(row.openBy, id); });
  if (mission.opensBy.empty()) mission.Unlock(row.task, row.dailyTask);
}

// One broken link must not keep the other missions from being mended.
void TryOn(Item& mission, void (*mend)(Item&), std::string_view what) {
  // Changes made before a failure stay in the mission; only the rest of that one mend is skipped.
  try {
    mend(mission);
  } catch (const Failure& failure) {
    Log::Error("{} save {} link error {}", what, mission.id, failure.what());
  }
}

// Lets a mine open even when the network time cannot be had, at the price of relying on the
// device's clock.
DateTime TrustedTimeOrClock() {
  try {
    return NetworkManager::GetNetworkTime();
  } catch (const Failure&) {
    return Clock::UtcNow();
  }
}

}  // namespace

// ReCreateGameSave goes early because ChangeLinkAfterUpdate and CloseDailyTask walk the saved list
// and see only missions with a record. OpenBossCar sizes the car list before the other car steps
// index into it. CloseDailyTask follows the link mending, so it also closes daily missions
// unlocked there.
void OpenAfterUpdate::InitSaveAfterUpdate() {
  BringSaveWithinLimits();
  ReCreateGameSave();
  ActiveTheftAutoMission();
  ActiveArenaMission();
  OpenBossCar();
  OpenAllUpgradeHalloweenCar();
  OpenDizeDedev();
  OpenPlayerCarSetBlueprint();
  OpenNewLevelAfterFinalBoss();
  ChangeLinkAfterUpdate();
  ReInitMegaPack();
  OpenFirstGamePlusMission();
  CloseDailyTask();
  CheckOpenMines();
  CheckOpenVeridirerovIntro();
}

void OpenAfterUpdate::ReCreateGameSave() {
  // The result is dropped: asking for a record is what makes a missing one.
  for (const Row& row : MainTable().tasks) Save::levels().GetLevelByID(row.id);
  for (const LevelType type : {LevelType::newGame, LevelType::bosscarIvent}) {
    for (const Row& row : ConfigLoader::GetConfigs(type)->tasks)
      Save::GetLevels(type).GetLevelByID(row.id, type);
  }
}

void OpenAfterUpdate::ActiveTheftAutoMission() { ActivateAfterThirdWins(TaskType::TheftAuto); }
void OpenAfterUpdate::ActiveArenaMission() { ActivateAfterThirdWins(TaskType::RescueFriend); }

void OpenAfterUpdate::OpenBossCar() {
  MANGameManager::SetSizeCarSave();
  for (const Row* row : FindAllBy(MainTable().tasks, &Row::task, TaskType::KillBoss)) {
    Save::Shop::Car& car = Save::shop().cars.at(row->idCarOpen);
    // Only a count of zero is filled up, so a partly collected set is left alone.
    if (Mission(row->id).IsSettled() && car.bluePrint == 0) car.bluePrint = BlueprintsNeeded(row->idCarOpen);
    if (!car.bought) car.SetAllLevels(0);
  }
}

void OpenAfterUpdate::OpenAllUpgradeHalloweenCar() {
  Save::shop().cars.at(Helpers::HALLOWEENEVENTCAR).SetAllLevels(Save::Shop::Car::kHighestLevel);
}

void OpenAfterUpdate::OpenDizeDedev() {
  Save::Shop::Car& car = Save::shop().cars.at(Helpers::DIZEDEDEVINDEX);
  const bool earned = car.building || car.bluePrint >= BlueprintsNeeded(Helpers::DIZEDEDEVINDEX);
  // Opens the car only when it is earned and the countdown has reached zero; one day left still
  // keeps it closed.
  if (!earned || car.bought || KVGameConfig::CountDaysLeft() > 0) return;
  car.bought = true;
  car.building = false;
  GlobalGame::Instance()->UpdateMaxCapacity();
}

void OpenAfterUpdate::OpenPlayerCarSetBlueprint() {
  for (int index = 0; index < std::ssize(ConfigLoader::CarUpgrade()->Cars); ++index) {
    Save::Shop::Car& car = Save::shop().cars.at(index);
    // With 10 needed, a bought car holding 0 and an unbought one holding 14 both end at 10, while
    // an unbought one holding 6 keeps its 6.
    if (car.bought || car.building || car.bluePrint > BlueprintsNeeded(index))
      car.bluePrint = BlueprintsNeeded(index);
  }
}

void OpenAfterUpdate::OpenNewLevelAfterFinalBoss() {
  const Found<const Row> finale = FindBy(MainTable().tasks, &Row::finalBoss, true);
  // Repeats the unlocking for a finale won earlier, so missions the table has since placed behind
  // it open as well.
  if (finale && IsBeaten(Mission(finale->id))) Save::levels().CheckActivatedAfterWon(finale->id);
}

void OpenAfterUpdate::ChangeLinkAfterUpdate() {
  // A copy, because looking up a prerequisite may append a record to levelTasks and invalidate a
  // running loop. The pointers are shared, so the mending still reaches the saved missions.
  auto locked = Save::levels().levelTasks;
  std::erase_if(locked, [](const auto& mission) { return !IsLocked(*mission); });
  for (const auto& mission : locked) {
    TryOn(*mission, TakeOverPrerequisites, "formation");
    TryOn(*mission, DropWithdrawnPrerequisites, "open");
  }
}

void OpenAfterUpdate::ReInitMegaPack() {
  Save::ProgressGame& game = Save::progressGame();
  const size_t packs = ConfigLoader::ShowMegapacksLevels()->megapacksLevel.size();
  // Grows but never shrinks: with 5 packs in the table, 3 saved entries become 5, while 6 stay 6.
  game.countShowMegapack.resize(std::max(game.countShowMegapack.size(), packs));
  game.ActiveMegapacks.resize(std::max(game.ActiveMegapacks.size(), packs));
  for (size_t pack = 0; pack < packs; ++pack) {
    if (game.ActiveMegapacks[pack] && game.countShowMegapack[pack] == 0) game.countShowMegapack[pack] = 1;
  }
}

void OpenAfterUpdate::OpenFirstGamePlusMission() {
  for (const Row& row : ConfigLoader::TaskGamePlus()->tasks) {
    if (!row.openBy.empty()) continue;
    Item& mission = *Save::levelNGPlus().GetLevelByID(row.id);
    // No win would ever unlock a mission without prerequisites, so it is activated here.
    if (IsLocked(mission)) mission.activatedLevel = true;
  }
}

void OpenAfterUpdate::CloseDailyTask() {
  // Reads and clears the request in one step, so the missions are closed once and not at each
  // later start.
  if (!std::exchange(Save::progressGame().resetDayliTask, false)) return;
  Save::Levels& campaign = Save::levels();
  campaign.saloonDayliTask.initDayliMission = false;
  campaign.saloonDayliTask.countInitMission = 0;
  for (const auto& mission : campaign.levelTasks) {
    if (mission->IsDaily()) mission->activatedLevel = mission->isOpen = false;
  }
}

void OpenAfterUpdate::CheckOpenMines() {
  for (const SCRMineConfig::MineItem& row : SCRMineConfig::Instance()->items) {
    Save::Mine::MineItem& mine = *Save::Mines().GetMine(row.id);
    // Catches wins that CheckOpenMine did not turn into an open mine, such as one from before the
    // mine had its row.
    if (!mine.isOpen && IsBeaten(Mission(row.openAfterLevel))) mine.OpenFull(TrustedTimeOrClock());
  }
}

void OpenAfterUpdate::CheckOpenVeridirerovIntro() {
  if (Save::levelBossCar().CountWonLevels() > 0) Save::progressGame().VeridirerovOpened = true;
}

}  // namespace karvoss
