#include "events/zovorevad/zovorevad_rules.h"

#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_prices.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "events/panel/event_actions.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

using Shop = ProgressCokies::Shop;

constexpr int kCar = Helpers::ATOMCAR;

struct Stat {
  const char* key;
  const char* priceKey;
  CarUpgreding::StatLevels CarUpgreding::* levels;
  int Shop::* blueprints;
};

constexpr Stat kStats[] = {{"Armor", KVPrices::HEALTHUP, &CarUpgreding::CarHp, &Shop::bluePrintArmor},
                           {"Damage", KVPrices::DAMAGEUP, &CarUpgreding::CarDmg, &Shop::bluePrintDamage},
                           {"Fuel", KVPrices::FUELUP, &CarUpgreding::CarFuel, &Shop::bluePrintFuel},
                           {"Speed", KVPrices::ENGINEUP, &CarUpgreding::CarSpeed, &Shop::bluePrintSpeed}};

const SCRZovorevadEventConfig& Config() { return *SCRZovorevadEventConfig::Instance(); }

ProgressCokies::ProgressGame& Progress() { return ProgressCokies::progressGame(); }

bool CanPay(const JSONBundlePrice& price) {
  const Shop& shop = ProgressCokies::shop();
  const std::string currency = KVPrices::CurrencyId2Name(price.currencyId);
  return (currency == KVPrices::COINS && shop.money >= price.value) ||
         (currency == KVPrices::GOLD && shop.premMoney >= price.value);
}

bool CanUpgrade(const Stat& stat) {
  const Shop& shop = ProgressCokies::shop();
  const int nextLevel = shop.cars.at(kCar).UpgradeByKey(stat.key) + 1;
  if (nextLevel >= std::ssize(ConfigLoader::CarUpgrade()->Cars.at(kCar).*stat.levels)) return false;
  if (std::ranges::any_of(shop.upgrades,
                          [&](const auto& timer) { return timer->car == kCar && timer->key == stat.key; })) {
    return false;
  }
  // The price table counts cars from 1.
  const auto [money, blueprints, time] = KVPrices::GetCarUpgrade(kCar + 1, nextLevel, stat.priceKey);
  return shop.*stat.blueprints >= blueprints->prices.at(0).value && CanPay(money->prices.at(0));
}

}  // namespace

bool ZovorevadRules::IsOpen() {
  const bool begun = Progress().startZovorevadEvent;
  const auto opener =
      ProgressCokies::levels().GetLevelByID(begun ? Config().openAfterMission : Config().IdMissionOpen());
  return opener->isOpen && opener->won && !HasAllBlueprints(kCar) &&
         (!begun || Progress().finishPlayEventZovorevad >= Clock::LocalNow());
}

bool ZovorevadRules::HasEnded() {
  return Progress().startZovorevadEvent &&
         (HasAllBlueprints(kCar) || ProgressCokies::shop().cars.at(kCar).bought ||
          Clock::Today() >= Progress().finishPlayEventZovorevad);
}

int ZovorevadRules::DaysLeft() {
  return (Progress().finishPlayEventZovorevad.Date() - Clock::Today()).Days() + 1;
}

int ZovorevadRules::MissionsToday() {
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
  progress.dayPlayZovorevad = missionsADay == 0 ? 0 : progress.wonZovorevadMission / missionsADay;
  progress.countStartWonEvent = progress.wonZovorevadMission;
  ProgressCokies::zovorevad().levelTasks.clear();
}

bool ZovorevadRules::CarHasUpgrade() { return std::ranges::any_of(kStats, CanUpgrade); }

}  // namespace karvoss
