/*
 * Edits the saved belongings in place: cars, fuel, premium money, achievements and megapacks. The
 * functions fetch their part of ProgressCokies themselves, so none depends on another having run.
 * The megapack functions treat four lists as parallel, with one index standing for the same
 * megapack in each.
 */
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/save/achievements.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "devtools/cheats/cheats.h"
#include "platform/time/clock.h"

namespace karvoss::Cheats {
namespace {

using Save = ProgressCokies;

constexpr int kFuelGift = 50;
constexpr int kPremiumGift = 5000;
constexpr size_t kTimedMegapacks = 3;

template <class T>
void SetForTimedMegapacks(std::vector<T>& list, T value) {
  // Never shrinks the list: one entry grows to three, while a list of five keeps its last two
  // values. T is deduced from both arguments, so the value must have the element's exact type.
  list.resize(std::max(list.size(), kTimedMegapacks));
  std::fill_n(list.begin(), kTimedMegapacks, value);
}

}  // namespace

// A record beyond the car table stands for no car, so it is left as it is.
void OpenAllCars() {
  std::vector<Save::Shop::Car>& cars = Save::shop().cars;
  const auto& table = ConfigLoader::CarUpgrade()->Cars;
  for (size_t index = 0; index < std::min(cars.size(), table.size()); ++index) {
    Save::Shop::Car& car = cars[index];
    car.bought = true;
    car.bluePrint = table[index].CountBluePrint;
    // Ordinary cars keep their upgrade levels.
    if (car.isSpecialCar) car.SetAllLevels(Save::Shop::Car::kHighestLevel);
  }
}

void RestSpecialCars() {
  for (Save::Shop::Car& car : Save::shop().cars) {
    if (car.isSpecialCar) car.timeNextPlay = Clock::UtcNow();
  }
}

void ChangeUpgradeCar(int id) {
  // An id outside the list is ignored; std::ssize is signed like id, which avoids a mixed
  // comparison.
  if (id >= 0 && id < std::ssize(Save::shop().cars)) Save::shop().cars[id].SetAllLevels(0);
}

void AddFuel() { Save::progressGame().SetCountFuel(Save::progressGame().CountFuel() + kFuelGift); }

void AddPremiumMoney() { Save::shop().AddPremMoney(kPremiumGift, "By Cheat", ""); }

void EndDoubleCoins() { Save::progressGame().doubleCoins = {}; }

void RaiseAchievements() {
  Save::Achievements& all = Save::achivs();
  // Pointers are listed because an initializer_list holds copies, and the increase must reach the
  // saved items themselves.
  const std::initializer_list<std::pair<Save::Achievements::AchievementItem*, int>> thresholds{
      {&all.Boss1, 1},       {&all.Mech1, 5},     {&all.Mech2, 15},     {&all.Mech3, 35},
      {&all.Boss2, 1},       {&all.Boss3, 1},     {&all.Boss4, 1},      {&all.Boss5, 1},
      {&all.RoadRoller, 10}, {&all.Rocket1, 100}, {&all.Rocket2, 1000}, {&all.Magnat, 10000},
      {&all.Champion, 1},    {&all.Defend1, 5},   {&all.Defend2, 10},   {&all.Defend3, 20}};
  for (const auto& [achievement, count] : thresholds) achievement->IncreaseValue(count);
}

void ResetMegapacks() {
  Save::ProgressGame& progress = Save::progressGame();
  progress.ActiveMegapacks.clear();
  progress.TimeCloseMegaPack.clear();
  progress.showWindowMegapack.clear();
  progress.buyMegaPacks.clear();
}

void ActivateMegapacks() {
  Save::ProgressGame& progress = Save::progressGame();
  // The first three become active, unbought and due to close a day from this call; later entries
  // stay as they are.
  SetForTimedMegapacks(progress.ActiveMegapacks, true);
  SetForTimedMegapacks(progress.buyMegaPacks, false);
  SetForTimedMegapacks(progress.TimeCloseMegaPack, Clock::UtcNow().AddDays(1));
  SetForTimedMegapacks(progress.showWindowMegapack, true);
}

void ToggleInterstitials() {
  Save::progressGame().disableInterstitial = !Save::progressGame().disableInterstitial;
}

}  // namespace karvoss::Cheats
