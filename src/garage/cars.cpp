/*
 * Answers questions about a car by joining two sources under one index: the player's save and the
 * configuration table. The stat table ties each stat to its save fields, price key and shop item
 * through member pointers, so a level or a blueprint count is read the same way for every stat,
 * without a branch. Prices build on this: the saved level decides which step is looked up, and the
 * currency found there decides which balance it is measured against.
 */
#include "garage/cars.h"

#include "core/config/config_loader.h"
#include "core/remote/kv_prices.h"

namespace karvoss {
namespace {

using Shop = ProgressCokies::Shop;
using Item = SCRShopMagazine::eTypeShopBuy;
using Counter = GUIShopPanel::eTypePanel;

}  // namespace

// The order is a contract: PerStat arrays elsewhere are matched to it by position, and the shop
// check compares the blueprint offers with it.
const std::array<CarStat, 4> kCarStats{{
    {"Damage", KVPrices::DAMAGEUP, "BluePrintDamage", &Shop::Car::damageProgress, &Shop::bluePrintDamage,
     &CarUpgreding::CarDmg, Item::BluePrintRocket, Counter::BlDamege, 0},
    {"Armor", KVPrices::HEALTHUP, "BluePrintArmor", &Shop::Car::armorProgress, &Shop::bluePrintArmor,
     &CarUpgreding::CarHp, Item::BluePrintArmor, Counter::BlArror, 1},
    {"Speed", KVPrices::ENGINEUP, "BluePrintEngine", &Shop::Car::speedProgress, &Shop::bluePrintSpeed,
     &CarUpgreding::CarSpeed, Item::BluePrintEngine, Counter::BlEngine, 2},
    {"Fuel", KVPrices::FUELUP, "BluePrintFuel", &Shop::Car::fuelProgress, &Shop::bluePrintFuel,
     &CarUpgreding::CarFuel, Item::BluePrintFuel, Counter::BlFuel, 3},
}};

Shop::Car& SavedCar(int car) { return ProgressCokies::shop().cars.at(car); }
const CarUpgreding& CarConfig(int car) { return ConfigLoader::CarUpgrade()->Cars.at(car); }
int CountCars() { return static_cast<int>(ConfigLoader::CarUpgrade()->Cars.size()); }
bool HasAllBlueprints(int car) { return SavedCar(car).bluePrint >= CarConfig(car).CountBluePrint; }

int CountSavedTimers(int car) {
  return static_cast<int>(
      std::ranges::count(ProgressCokies::shop().upgrades, car, &Shop::TimersUpgrade::car));
}

// Null means that no upgrade of this stat is under way on this car, and callers use the result as
// that yes or no.
Saved<Shop::TimersUpgrade> FindSavedTimer(int car, std::string_view key) {
  for (const auto& timer : ProgressCokies::shop().upgrades) {
    if (timer->car == car && timer->key == key) return timer;
  }
  return nullptr;
}

Found<const CarStat> CarStat::Find(std::string_view key) {
  const auto stat = std::ranges::find(kCarStats, key, &CarStat::key);
  return stat == kCarStats.end() ? nullptr : &*stat;
}

bool CarStat::IsHighestOn(int car) const {
  // The next level must still be an index into the car's own table: with 4 entries, level 3 is the
  // highest even where kHighestLevel is greater.
  return LevelOn(car) >= Shop::Car::kHighestLevel || LevelOn(car) + 1 >= std::ssize(CarConfig(car).*levels);
}

StepPrice StepPrice::Of(int car, const CarStat& stat) {
  // The lookup takes the car counted from 1 and the level to be reached: car 0 at level 2 asks for
  // car 1, level 3. The first bundle gives the money and its currency, the second the blueprints.
  const auto bundles = KVPrices::GetCarUpgrade(car + 1, stat.LevelOn(car) + 1, stat.priceKey);
  const JSONBundlePrice& price = bundles[0]->prices.at(0);
  return {price.value, KVPrices::CurrencyId2Name(price.currencyId), bundles[1]->prices.at(0).value};
}

bool StepPrice::IsInCoins() const { return currency == KVPrices::COINS; }

int StepPrice::MoneyHeld() const {
  // Whatever is not coins is measured against premMoney.
  return IsInCoins() ? ProgressCokies::shop().money : ProgressCokies::shop().premMoney;
}

}  // namespace karvoss
