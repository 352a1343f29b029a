/*
 * Decides whether a blueprint reward is replaced and by what. The text overload of GetTypes does
 * the work: it finds the row, then has NeedChangeType compare the saved blueprints with the car's
 * requirement. The day-mission overload turns its enum into a kind name, calls that one and
 * converts the answer back.
 */
#include "core/config/scr_substitute_blue_print.h"

#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/kv_rewards.h"
#include "core/save/shop.h"

namespace karvoss {
namespace {

using DayReward = SCRDailyMission::eTypeReward;

constexpr int kLastSubstitutedCar = 4;

}  // namespace

bool SCRSubstituteBluePrint::NeedChangeType(std::string_view type) {
  const std::optional<int> car = KVRewards::CarOfBlueprint(type);
  // The order protects the reads: a kind without a car stops first, then cars above 4. A car that
  // needs 20 counts as complete at exactly 20.
  return car && *car <= kLastSubstitutedCar &&
         ProgressCokies::shop().cars.at(*car).bluePrint >=
             ConfigLoader::CarUpgrade()->Cars.at(*car).CountBluePrint;
}

bool SCRSubstituteBluePrint::GetTypes(std::string_view type, std::string& typeSubstitute, int& value) const {
  const Found<const Substituted> row = FindBy(subtrites, &Substituted::NeedType, type);
  if (!row || !NeedChangeType(type)) return false;
  typeSubstitute = row->typeSubstrite;
  value = row->value;
  return true;
}

bool SCRSubstituteBluePrint::GetTypes(DayReward type, DayReward& typeSubstitute, int& value) const {
  std::string kind;
  if (!GetTypes(ConverToStringType(type), kind, value)) return false;
  typeSubstitute = SubstitudeReward(kind);
  return true;
}

DayReward SCRSubstituteBluePrint::SubstitudeReward(std::string_view type) {
  return type == "Prem" ? DayReward::Gold : DayReward::Fuel;
}

std::string SCRSubstituteBluePrint::ConverToStringType(DayReward type) {
  switch (type) {
    // Gold has a name but no car, so GetTypes leaves it as it is.
    case DayReward::Gold: return "Prem";
    case DayReward::BluePrint4: return "BluePrintCar4";
    case DayReward::BluePrint3: return "PremCar";
    default: return "";
  }
}

std::string SCRSubstituteBluePrint::ConverToStringType(SCRShopMagazine::eTypeShopBuy type) {
  using enum SCRShopMagazine::eTypeShopBuy;
  switch (type) {
    // These names run one ahead of the car index: BlueCar2 is car 1 and BlueCar5 is car 4.
    case BlueCar2: return "BluePrint";
    case BlueCar3: return "BluePrintCar3";
    case BlueCar4: return "PremCar";
    case BlueCar5: return "BluePrintCar4";
    default: return "";
  }
}

}  // namespace karvoss
