/*
 * Both balance methods follow one order: add the signed value, record what depends on it, report
 * the new balance, then Commit. The const methods only read the cars and the upgrade timers.
 */
#include "core/save/shop.h"

#include "core/app/global_game.h"
#include "core/save/achievements.h"
#include "core/save/game_mission.h"
#include "platform/time/clock.h"

namespace karvoss {

int ProgressCokies::Shop::Car::UpgradeByKey(std::string_view key) const {
  if (key == "Damage") return damageProgress;
  if (key == "Fuel") return fuelProgress;
  if (key == "Speed") return speedProgress;
  return key == "Armor" ? armorProgress : 0;
}

void ProgressCokies::Shop::Car::SetBluePrint(int value) {
  // Moves the shown count by the same difference: with 5 blueprints and 2 shown, setting 8 makes
  // it 5 shown.
  bluePrintShow += value - std::exchange(bluePrint, value);
  Commit();
}

bool ProgressCokies::Shop::Car::IsCoolingDown() const {
  return isSpecialCar && bought && timeNextPlay > Clock::UtcNow();
}

void ProgressCokies::Shop::SetMoney(int value, std::string_view, std::string_view) {
  money += value;
  // Only income counts towards the achievement and the daily mission; spending does not take that
  // progress back.
  if (value > 0) {
    achivs().Magnat.IncreaseValue(value);
    gamesMission().GetMission(SCRDailyMission::eTypeTask::AssembleMoney)->MyValues += value;
  }
  GlobalGame::UpdateUserProperty("coins_balance", money);
  Commit();
}

void ProgressCokies::Shop::AddPremMoney(int value, std::string_view reason, std::string_view) {
  premMoney += value;
  if (value < 0) {
    GlobalGame::LogEvent(
        "Gold_Spend", {{"purchase_type", std::string(reason)}, {"purchase_value", std::to_string(-value)}});
  }
  GlobalGame::UpdateUserProperty("gold_balance", premMoney);
  Commit();
}

int ProgressCokies::Shop::CountUpgrades() const {
  int count = 0;
  for (const Car& car : cars) count += car.CountUpgrades();
  return count;
}

bool ProgressCokies::Shop::HasTimerReady() const {
  // A timer whose time has run out counts even if its `ready` flag is not set yet, and the flag is
  // left as it is. No timers give false.
  return std::ranges::any_of(upgrades, [](const auto& timer) {
    return timer->ready || (Clock::UtcNow() - timer->timerStart).TotalSeconds() > timer->totalTime;
  });
}

}  // namespace karvoss
