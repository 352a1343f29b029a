/*
 * Puts saved records back to their starting state, for a whole new game or for one record that was
 * lost. The full reset runs through wallet, general progress, missions, days and mines. The two
 * replacements reuse the same helpers on a smaller scale, and the one for progress then works out
 * from the surviving mission records what it can of the lost values.
 */
#include "core/save/new_game.h"

#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

using Save = ProgressCokies;

// Cars up to here are never special, whatever the table says.
constexpr int kOrdinaryCars = 5;
constexpr int kFirstButtonLayout = 1;

void ResetWallet() {
  Save::Shop& shop = Save::shop();
  shop.cars.assign(kOrdinaryCars, {});
  // Must come before the at() calls below, which throw for an index the shortened list does not
  // hold.
  MANGameManager::SetSizeCarSave();
  shop.SetMoney(-shop.money, "Reset Progress", "Home");
  shop.ResetPrem();
  shop.upgrades.clear();
  shop.bluePrint = shop.bluePrintArmor = shop.bluePrintDamage = shop.bluePrintFuel = shop.bluePrintSpeed = 0;
  shop.cars.at(0).bought = true;
  shop.cars.at(Helpers::HALLOWEENEVENTCAR).SetAllLevels(Save::Shop::Car::kHighestLevel);
}

// What is no part of the game being played: records, consent, allowances, and what need not happen twice.
void CarryOver(const Save::ProgressGame& from, Save::ProgressGame& to) {
  using Game = Save::ProgressGame;
  // Pointers to members let one fold copy fields of different types. A field that is not listed
  // below starts the new game at its default.
  const auto keep = [&](auto... members) { ((to.*members = from.*members), ...); };
  keep(&Game::score, &Game::countKills, &Game::bestTime, &Game::bestKills, &Game::playedDM);
  keep(&Game::showTutorial, &Game::rated, &Game::ShowRateUs, &Game::showPoliticks, &Game::GDPRShow,
       &Game::isNotLoginedUser);
  keep(&Game::coinVideo, &Game::premVideo, &Game::fuelVideo, &Game::showWindowMegapack, &Game::freeBoosters);
  keep(&Game::startDate, &Game::timeDailyTask, &Game::resetDayliTask);
  keep(&Game::lastPlayEvent, &Game::lastResetDayWestland, &Game::finishPlayEventZovorevad);
  keep(&Game::version, &Game::sorryShow, &Game::ShowUpgradeCar, &Game::hasCloudSave);
}

// Fills the tank, so the wallet's cars must be settled first.
void ResetGeneralProgress() {
  Save::ProgressGame& game = Save::progressGame();
  // The exchange leaves a default record in place and hands the old one over as a temporary, which
  // lives until CarryOver has copied the listed fields back.
  CarryOver(std::exchange(game, {}), game);
  game.controls = kFirstButtonLayout;
  if (game.startDate.IsUnset()) game.startDate = Clock::UtcNow();

  const Ref<GlobalGame> global = GlobalGame::Instance();
  global->UpdateMaxCapacity();
  // The fraction is dropped: a capacity of 7.9 gives 7. The capacity must be updated first, or the
  // tank is filled to that of the former cars.
  game.countFuel = TruncateToInt(global->maxCapacity);
  global->UpdateTimer();
}

void ResetMissions() {
  Save::levels().OpenAllStartLevels();
  Save::levels().saloonDayliTask = {};
  Save::levelNGPlus().saloonDayliTask = {};
  Save::levelNGPlus().OpenAllStartLevelsGamePlus();
  Save::levelBossCar().OpenAllStartLevelBossCar();
  Save::zovorevad() = {};
  Save::HalloweenEvent() = {};
}

void ResetDays() {
  Save::Daily() = {};
  Save::Daily().Refresh();
  Save::GameMission& day = Save::gamesMission();
  day.Refresh();
  // Zeroed after Refresh, so nothing that call puts into these counters survives the reset.
  day.dayTask = day.daydailyreward = day.FbDayMission = day.dayMissionExactor = day.gameDays = 0;
}

// Counts the stages won without a gap from stage 0. With stages 0 and 1 fully won and one mission
// of stage 2 still unwon, the result is 2, even if stage 3 is won.
int CompletedTournamentStages() {
  const auto isWon = [](const SCRTasksRelations::TaskItem* row) {
    return Save::levelBossCar().GetLevelByID(row->id, LevelType::bosscarIvent)->won;
  };
  int stage = 0;
  while (SCRBossCarsEvents::Instance()->HasTournament(stage) &&
         std::ranges::all_of(SCRBossCarsEvents::GetTaskFromLevel(stage), isWon))
    ++stage;
  return stage;
}

}  // namespace

void NewGame::ResetEverything() {
  ResetWallet();
  ResetGeneralProgress();
  ResetMissions();
  ResetDays();
  // GetMine makes each record again, closed, when it is next asked for.
  Save::Mines().items.clear();
  // Last, so that a reset which fails on the way is made again at the next start.
  Save::progressGame().progressSet = true;
}

void NewGame::ReplaceLostProgress() {
  ResetGeneralProgress();
  Save::ProgressGame& game = Save::progressGame();
  // Without this, Initialize would take the save for a new game and reset the sound records too.
  game.progressSet = true;
  game.levelBossCarEvent = CompletedTournamentStages();
  game.wonZovorevadMission = Save::zovorevad().CountWonLevels();
  // One campaign win is enough to set all three flags; without a win they are false.
  game.TutorialPassed = game.CrossmenuPassed = game.showFirstGarage = Save::levels().CountWonLevels() > 0;
  // That fix-up would close the daily missions of a sound list.
  game.resetDayliTask = false;
}

void NewGame::ReplaceLostWallet() {
  ResetWallet();
  // A car chosen before may no longer be owned, so both choices return to car 0, which ResetWallet
  // marks as bought.
  Save::progressGame().choosenCar = Save::progressGame().choosenNoBossCar = 0;
}

}  // namespace karvoss
