/*
 * Works out the event's state from saved progress, the config tables and the local clock, and
 * keeps none of its own. `Begin` sets the end and dates the last reset a day back, so the next
 * `CheckInitialization` sets up the first day. That call also notes the wins so far, and
 * `MissionsToday` counts from this note, so its answer does not shrink as the player wins during
 * the day.
 */
#include "events/zovorevad/zovorevad_rules.h"

#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "garage/cars.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr int kCar = Helpers::ATOMCAR;

const SCRZovorevadEventConfig& Config() { return *SCRZovorevadEventConfig::Instance(); }

ProgressCokies::ProgressGame& Progress() { return ProgressCokies::progressGame(); }

bool CanUpgrade(const CarStat& stat) {
  if (stat.IsHighestOn(kCar) || FindSavedTimer(kCar, stat.key)) return false;
  const StepPrice price = StepPrice::Of(kCar, stat);
  return stat.Blueprints() >= price.blueprints && price.MoneyHeld() >= price.money;
}

}  // namespace

bool ZovorevadRules::IsOpen() {
  const bool begun = Progress().startZovorevadEvent;
  // The end is compared only once the event has begun, because `Begin` is what sets it.
  const auto opener =
      ProgressCokies::levels().GetLevelByID(begun ? Config().openAfterMission : Config().IdMissionOpen());
  return opener->isOpen && opener->won && !HasAllBlueprints(kCar) &&
         (!begun || Progress().finishPlayEventZovorevad >= Clock::LocalNow());
}

bool ZovorevadRules::HasEnded() {
  return Progress().startZovorevadEvent && (HasAllBlueprints(kCar) || SavedCar(kCar).bought ||
                                            Clock::Today() >= Progress().finishPlayEventZovorevad);
}

int ZovorevadRules::DaysLeft() {
  // Whole dates are compared, so the hour does not matter: with the end on the 13th, the 10th
  // gives 3 + 1 = 4 and the 13th gives 1.
  return (Progress().finishPlayEventZovorevad.Date() - Clock::Today()).Days() + 1;
}

int ZovorevadRules::MissionsToday() {
  // With 20 wins needed, 18 at the day's start and 3 a day, 2 are left to play. A surplus of wins
  // gives 0.
  const int toWin = Config().countNeedPlayMission - Progress().countStartWonEvent;
  return std::max(0, std::min(toWin, Config().countNeedToNextDayLevels));
}

bool ZovorevadRules::Begin() {
  if (std::exchange(Progress().startZovorevadEvent, true)) return false;
  const DateTime now = Clock::LocalNow();
  Progress().lastResetDayWestland = now.AddDays(-1);  // So that the first day is set up like any other.
  Progress().finishPlayEventZovorevad = now.AddDays(Config().countEventPlayDay);
  return true;
}

void ZovorevadRules::CheckInitialization() {
  ProgressCokies::ProgressGame& progress = Progress();
  const DateTime today = Clock::Today();
  if (!progress.startZovorevadEvent || progress.lastResetDayWestland.Date() == today ||
      today >= progress.finishPlayEventZovorevad) {
    return;
  }
  const int missionsADay = Config().countNeedToNextDayLevels;
  progress.lastResetDayWestland = Clock::LocalNow();
  progress.winToday = 0;
  // Full sets won so far: 7 wins at 3 a day give 2. The test keeps a config of 0 from dividing by
  // zero.
  progress.dayPlayZovorevad = missionsADay == 0 ? 0 : progress.wonZovorevadMission / missionsADay;
  progress.countStartWonEvent = progress.wonZovorevadMission;
  ProgressCokies::zovorevad().levelTasks.clear();
}

bool ZovorevadRules::CarHasUpgrade() { return std::ranges::any_of(kCarStats, CanUpgrade); }

}  // namespace karvoss
