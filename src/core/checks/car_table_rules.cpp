// The rules that tie together the car table, the cars' figures and their prices.

#include "core/checks/table_rules.h"
#include "core/config/car_tables.h"
#include "core/helpers/helpers.h"
#include "core/remote/game_configuration.h"
#include "core/remote/kv_prices.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

constexpr int kCars = GameConfiguration::kCars;
constexpr int kHighestStep = GameConfiguration::kHighestStep;
constexpr int kFirstBossCar = 5;
constexpr int kMostBlueprints = 100;
// Room for the upgrades of all four stats that CheckCar goes through.
constexpr int kMostUpgrades = 4 * kHighestStep;

// Require returns whether its condition held, and the results are not used here, so one call can
// report several faults of the same car.
void CheckCar(int index, const CarUpgreding& car) {
  const TableRules rules(fmt::format("CNFCarUpgrade, car {}", index));
  rules.Require(static_cast<bool>(Templates::Load(car.CarPath)), "there is no template \"{}\"", car.CarPath);
  rules.Require(car.CountBluePrint >= 1 && car.CountBluePrint <= kMostBlueprints,
                "CountBluePrint must be 1 to {}", kMostBlueprints);
  rules.Require(car.PositionToList == index, "PositionToList must be the car's index");
  // Comparing the two truth values catches both errors: an ordinary car at index 5 to 9, and a
  // boss car outside that range.
  rules.Require(car.CarIsBoss == (index >= kFirstBossCar && index < Helpers::HALLOWEENEVENTCAR),
                "cars 5 to 9, and only they, are boss cars");
  for (const auto* levels : {&car.CarHp, &car.CarDmg, &car.CarFuel, &car.CarSpeed}) {
    rules.Require(levels->size() == CarUpgreding::kUsualLevels, "a stat must have five levels");
  }
  const std::vector<int>& stars = car.StarsPosition;
  rules.Require(stars.size() == car.StarsEffects.size(), "every star needs an effect and a position");
  // The order is tested first, since only in a sorted list are the front and the back the lowest
  // and highest values. Equal neighbours pass, and so does a car without stars.
  rules.Require(std::ranges::is_sorted(stars) &&
                    (stars.empty() || (stars.front() >= 0 && stars.back() <= kMostUpgrades)),
                "StarsPosition must ascend within 0 to {}", kMostUpgrades);
}

void CheckCarTable() {
  const TableRules rules("CNFCarUpgrade");
  const auto table = ConfigLoader::CarUpgrade();
  // Leaves early if the table is absent or has another length, because the loop below indexes it
  // up to `kCars`.
  if (!rules.RequirePresent(table) ||
      !rules.Require(table->Cars.size() == kCars, "there must be {} cars", kCars))
    return;
  rules.Require(static_cast<bool>(Templates::Load(table->PatchTutorialCar)), "there is no template \"{}\"",
                table->PatchTutorialCar);
  std::set<int> garagePositions;
  for (int index = 0; index < kCars; ++index) {
    CheckCar(index, table->Cars[index]);
    // The insertion fails for a position already taken. If cars 0 and 3 both have position 2, it
    // is car 3 that gets reported.
    rules.Require(garagePositions.insert(table->Cars[index].GaragePosition).second,
                  "car {} shares its GaragePosition", index);
  }
}

void CheckBoosters() {
  const TableRules rules("CNFBuyBoosters");
  const auto table = ConfigLoader::Boosters();
  if (!rules.RequirePresent(table)) return;
  rules.Require(table->boosters.size() == kCars, "every car needs its boosters");
  for (const SCRBoosters::CarsBosstersItem& car : table->boosters) {
    for (const SCRBoosters::BoostersItem& booster : car.boosters) {
      // Any booster may be bought first or last, so with three boosters each needs at least three
      // prices. Spare prices are allowed.
      rules.Require(booster.prices.size() >= car.boosters.size(),
                    "a booster needs a price for each place in the order of buying");
    }
  }
}

// Expects complete figures, since it indexes the values up to `kHighestStep`; CheckFigures calls
// RequireComplete beforehand. The file counts cars from 1, so index 0 is reported as Car1.
void CheckFiguresOf(int index, const KVCarConf& car) {
  const TableRules rules(fmt::format("defaultGameConfig.json, Car{}", index + 1));
  for (const auto& [stat, values] : car.valueItems) {
    rules.Require(values[0] != values[kHighestStep], "upgrades do not change {}", stat);
    // Skips entry 0, the state before any upgrade, whose time may be zero. The smallest of the
    // others must be positive.
    rules.Require(std::ranges::min(std::span(car.timeItems.at(stat)).subspan(1)) > 0,
                  "an upgrade of {} takes no time", stat);
  }
  // A car without this star effect counts as having a discount of 0. With a discount of 2, a
  // NeedFuel of 2 fails, as the mission would cost nothing, while 3 passes.
  const auto discount = FindBy(ConfigLoader::CarUpgrade()->Cars.at(index).StarsEffects, &StartItem::type,
                               ETypeStarEffect::MinusFuel);
  rules.Require(car.needFuel > (discount ? discount->value : 0),
                "NeedFuel must exceed the car's fuel discount");
}

void CheckFigures() {
  const TableRules rules("defaultGameConfig.json");
  // Turns a Failure from reading or from RequireComplete into a reported rule with its message.
  // The cars' figures are then not checked in this run.
  try {
    const GameConfiguration figures = GameConfiguration::Read(Helpers::GetJSON("defaultGameConfig.json"));
    figures.RequireComplete();
    for (int index = 0; index < kCars; ++index) CheckFiguresOf(index, figures.carsConf[index]);
  } catch (const Failure& failure) {
    rules.Require(false, "{}", failure.what());
  }
}

// Builds the bundle names that the price table must contain. Steps start at 1, as step 0 is not
// bought. For car 2 and step 3 a name is "car2_up_", the stat, "3_" and the part.
std::vector<std::string> NeededBundles() {
  std::vector<std::string> names{KVPrices::PREMIUMCAR};
  for (int step = 1; step <= kHighestStep; ++step) {
    for (const char* pack : {KVPrices::COINSPACK, KVPrices::FUELPACK, KVPrices::PARTSPACK})
      names.push_back(fmt::format("{}{}", pack, step));
    for (const char* stat : {KVPrices::HEALTHUP, KVPrices::DAMAGEUP, KVPrices::ENGINEUP, KVPrices::FUELUP}) {
      for (const char* part : {KVPrices::COINSUP, KVPrices::PARTSUP, KVPrices::TIMESUP}) {
        for (int car = 1; car <= kCars; ++car)
          names.push_back(fmt::format("car{}_up_{}{}_{}", car, stat, step, part));
      }
    }
  }
  return names;
}

void CheckPrices() {
  const TableRules rules("defaultGameData.json");
  const JSONGameData table = JSONGameData::Read(Helpers::GetJSON("defaultGameData.json"));
  for (const std::string& name : NeededBundles()) {
    const Found<const JSONBundle> bundle = table.GetBundle(name);
    // Goes on to the next name, so one run reports every missing price. It also keeps the access
    // to the first price below from reading an empty list.
    if (!rules.Require(bundle && !bundle->prices.empty(), "there is no price {}", name)) continue;
    const Found<const JSONCurrency> currency = table.GetCurrency(bundle->prices[0].currencyId);
    // The currency is tested for presence before its name is read, so an unknown id is reported by
    // the same message. Only the bundle's first price is looked at.
    rules.Require(currency && (currency->name == KVPrices::COINS || currency->name == KVPrices::GOLD),
                  "{} is neither in Coins nor in Gold", name);
  }
}

// Registered one by one, so that a check that returns early, for want of its table, does not take
// the others with it.
KV_CONTENT_CHECK(&CheckCarTable);
KV_CONTENT_CHECK(&CheckBoosters);
KV_CONTENT_CHECK(&CheckFigures);
KV_CONTENT_CHECK(&CheckPrices);

}  // namespace
}  // namespace karvoss
