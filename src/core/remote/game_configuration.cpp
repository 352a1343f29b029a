/*
 * Turns the service's JSON text into typed settings, accepting figures as texts or numbers and
 * throwing on one that can't be parsed. Reading and checking for completeness are separate: Read
 * takes as many cars and steps as it finds, and RequireComplete then rejects a result that has too
 * few.
 */
#include "core/remote/game_configuration.h"

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

// The stat's name in the result, then the document's group that holds its figures: "Damage" is
// read from "Rocket".
constexpr std::pair<const char*, const char*> kStatGroups[] = {
    {"Damage", "Rocket"}, {"Armor", "Health"}, {"Fuel", "Fuel"}, {"Speed", "Engine"}};

// Figures are meant to be texts, but a service may as well send numbers.
std::string TextOf(const Json& figure) { return figure.IsString() ? figure.AsString() : figure.Dump(); }

float ReadFloat(const Json& section, std::string_view name) {
  if (const std::optional<float> value = ParseFloat(TextOf(section.At(name)))) return *value;
  throw Failure("Can't parse float on {}", name);
}

int ReadInt(const Json& section, std::string_view name) {
  if (const std::optional<int> value = ParseInt(TextOf(section.At(name)))) return *value;
  throw Failure("Can't parse int on {}", name);
}

std::vector<float> ReadSteps(const Json& group, std::string_view name) {
  std::vector<float> steps;
  // Steps are keyed "0", "1" and so on, and the list's size is the next key. The first gap ends
  // the list: with keys 0, 1 and 3, two steps are read.
  while (const Json* figure = group.At(name).Find(std::to_string(steps.size()))) {
    const std::optional<float> value = ParseFloat(TextOf(*figure));
    if (!value) throw Failure("Can't parse float on {} with index {}", name, steps.size());
    steps.push_back(*value);
  }
  return steps;
}

KVCarConf ReadCar(const Json& json) {
  KVCarConf car{.constructTime = ReadFloat(json, "ConstructTime"), .needFuel = ReadFloat(json, "NeedFuel")};
  for (const auto& [stat, group] : kStatGroups) {
    car.valueItems[stat] = ReadSteps(json.At(group), "Value");
    car.timeItems[stat] = ReadSteps(json.At(group), "TimeUp");
  }
  car.RAM = ReadSteps(json.At("Health"), "RAM");
  return car;
}

bool HasAllSteps(const KVCarConf& car) {
  // The shortest of the car's lists decides. Steps count from 0, so the size must exceed the
  // highest step.
  size_t fewest = car.RAM.size();
  for (const auto& [stat, group] : kStatGroups) {
    fewest = std::min({fewest, car.valueItems.at(stat).size(), car.timeItems.at(stat).size()});
  }
  return fewest > GameConfiguration::kHighestStep;
}

}  // namespace

GameConfiguration GameConfiguration::Read(std::string_view text) {
  const Json document = Json::Parse(text);
  const Json& data = document.At("gameData");
  GameConfiguration read{.needDate = DateTime::FromJson(data.At("dateForPay"))};
  for (const char* name : {"Coins", "Gold", "Fuel"}) {
    read.facebookConf[name] = ReadInt(data.At("Facebook_Connect"), name);
  }
  // Cars are numbered from 1 and stop at the first missing number, so Car3 lands at index 2.
  while (const Json* car = data.At("Cars").Find(fmt::format("Car{}", read.carsConf.size() + 1))) {
    read.carsConf.push_back(ReadCar(*car));
  }
  const Json& fuel = data.At("Fuel");
  // The key "Capasity" has to match the document's spelling, while the result uses "Capacity".
  read.fuelConf = {{"Capacity", ReadFloat(fuel, "Capasity")},
                   {"Restore", ReadFloat(fuel, "Restore")},
                   {"AddFuelBuy", ReadFloat(fuel, "AddFuelBuy")}};
  return read;
}

void GameConfiguration::RequireComplete() const {
  // Extra cars are accepted, but their steps are not checked.
  if (carsConf.size() < kCars) throw Failure("It holds {} of the {} cars", carsConf.size(), kCars);
  for (int car = 0; car < kCars; ++car) {
    if (!HasAllSteps(carsConf[car]))
      throw Failure("Car{} lacks one of the steps 0 to {}", car + 1, kHighestStep);
  }
}

}  // namespace karvoss
