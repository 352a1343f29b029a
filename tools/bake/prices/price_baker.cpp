// Bakes recipes/prices into the price table, in the layout that the configuration service also uses.

#include <cmath>

#include "bake/baker.h"

namespace karvoss {
namespace {

constexpr int kCoins = 1;
constexpr int kGold = 2;
constexpr int kUpgradeSteps = 4;
constexpr int kCoinRounding = 10;

// The key goes into bundle names and looks up the stat factor; the value names the group in the
// game configuration. The map iterates by key, so bundles come out as engine, fuel, health,
// rocket.
const std::map<std::string, std::string> kConfigurationGroups = {
    {"health", "Health"}, {"rocket", "Rocket"}, {"engine", "Engine"}, {"fuel", "Fuel"}};

Json Named(int id, std::string name) { return Json::Object{{"id", id}, {"name", std::move(name)}}; }

void AddBundle(Json::Array& bundles, std::string name, int currency, int value) {
  // An id is the position in the list plus one, so the order of the calls decides it. Inserting a
  // bundle shifts the ids of all that follow.
  Json bundle = Named(static_cast<int>(bundles.size()) + 1, std::move(name));
  bundle.Set("prices", Json::Array{Json::Object{{"currencyId", currency}, {"value", value}}});
  bundle.Set("items", Json::Array());
  bundles.push_back(std::move(bundle));
}

// Adds 48 bundles for a car: four stats, four steps and three bundles for each step. The second
// car therefore starts at id 49.
void AddUpgrades(Json::Array& bundles, int carNumber, const Json& car, const Json& statFactors,
                 const Json& configuration) {
  car.AllowOnly({"name", "price", "parts"});
  for (const auto& [stat, group] : kConfigurationGroups) {
    for (int step = 1; step <= kUpgradeSteps; ++step) {
      const std::string name = fmt::format("car{}_up_{}{}", carNumber, stat, step);
      // A price written as an object is in gold and is used as it stands, without the stat's
      // factor. Its bundle keeps the "_coins" suffix.
      if (const Json& price = car.At("price").At(step - 1); price.IsObject()) {
        AddBundle(bundles, name + "_coins", kGold, price.At("Gold").AsInt());
      } else {
        const double coins = price.AsDouble() * statFactors.At(stat).AsDouble();
        // Rounds to the nearest ten: 255 with a factor of 1.3 is 331.5 and becomes 330.
        AddBundle(bundles, name + "_coins", kCoins,
                  static_cast<int>(std::lround(coins / kCoinRounding)) * kCoinRounding);
      }
      AddBundle(bundles, name + "_parts", kCoins, car.At("parts").At(step - 1).AsInt());
      // The recipe's lists count steps from 0, but the configuration keys them from "1" and holds
      // the times as text.
      const Json& seconds = configuration.At(group).At("TimeUp").At(std::to_string(step));
      AddBundle(bundles, name + "_time", kCoins, std::stoi(seconds.AsString()));
    }
  }
}

void BakePrices(BakeJob& job) {
  const Json recipe = job.Recipe();
  recipe.AllowOnly({"priceforminute", "priceforbuildminute", "statFactors", "cars", "packs", "premiumCar"});
  const Json configuration = job.ReadJson("../data/defaultGameConfig.json").At("gameData").At("Cars");

  Json::Array bundles, items;
  for (const Json& car : recipe.At("cars").Items()) {
    // A car's number is its place in the recipe and also selects its entry in the configuration,
    // so reordering the cars changes both.
    const int number = static_cast<int>(items.size()) + 1;
    items.push_back(Named(number, fmt::format("blueprint_car{}", number)));
    Within(car.At("name").AsString(), [&] {
      AddUpgrades(bundles, number, car, recipe.At("statFactors"),
                  configuration.At(fmt::format("Car{}", number)));
    });
  }
  for (const auto& [pack, prices] : recipe.At("packs").Members()) {
    // Bundles of a pack are numbered from 1, in the order of its prices.
    int size = 0;
    for (const Json& price : prices.Items())
      AddBundle(bundles, pack + std::to_string(++size), kGold, price.AsInt());
  }
  // Comes last, after the packs, so its id moves when a car or a pack price is added.
  AddBundle(bundles, "car4", kGold, recipe.At("premiumCar").AsInt());

  const Json table = Json::Object{{"priceforminute", recipe.At("priceforminute")},
                                  {"priceforbuildminute", recipe.At("priceforbuildminute")},
                                  {"currencies", Json::Array{Named(kCoins, "Coins"), Named(kGold, "Gold")}},
                                  {"items", std::move(items)},
                                  {"bundles", std::move(bundles)}};
  job.Write(job.Name() + ".json", table.Dump());
}

KV_BAKER("prices", BakePrices);

}  // namespace
}  // namespace karvoss
