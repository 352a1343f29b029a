#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/config/car_tables.h"
#include "core/helpers/find.h"
#include "core/save/shop.h"
#include "garage/shop/gui_shop_panel.h"
#include "garage/shop/scr_shop_magazine.h"

// What the garage and the shop know about a car, by its index, and about its four stats.
namespace karvoss {

ProgressCokies::Shop::Car& SavedCar(int car);
const CarUpgreding& CarConfig(int car);
int CountCars();
bool HasAllBlueprints(int car);
// The upgrades that are paid for and not yet installed.
int CountSavedTimers(int car);
Saved<ProgressCokies::Shop::TimersUpgrade> FindSavedTimer(int car, std::string_view key);

struct CarStat {
  // Nothing for a key that names no stat.
  static Found<const CarStat> Find(std::string_view key);

  int LevelOn(int car) const { return SavedCar(car).*level; }
  bool IsHighestOn(int car) const;
  int& Blueprints() const { return ProgressCokies::shop().*blueprints; }

  const char* key;
  const char* priceKey;
  const char* rewardKind;  // Of its blueprints, among a mission's rewards.
  int ProgressCokies::Shop::Car::* level;
  int ProgressCokies::Shop::* blueprints;
  CarUpgreding::StatLevels CarUpgreding::* levels;
  SCRShopMagazine::eTypeShopBuy item;
  GUIShopPanel::eTypePanel counter;
  int sound;
};

// Damage, Armor, Speed, Fuel.
extern const std::array<CarStat, 4> kCarStats;
// One value for each stat, in that order.
template <class T>
using PerStat = std::array<T, 4>;

// What a stat's next level costs.
struct StepPrice {
  static StepPrice Of(int car, const CarStat& stat);

  bool IsInCoins() const;
  // What the player has of its currency.
  int MoneyHeld() const;

  int money = 0;
  std::string currency;
  int blueprints = 0;
};

}  // namespace karvoss
