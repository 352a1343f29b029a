/*
 * Turns a list of rewards into changes of the save and tells the caller what there is to show for
 * them. Grant first lets each entry be substituted, then sends it to a car's blueprints, to the
 * mine flag or to one of the plain counters. The garage learns of a new blueprint or a due
 * tutorial through the static fields of GUIGarageModel, which must be set before it is entered.
 */
#include "hub/saloon/saloon_rewards.h"

#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/daily_tables.h"
#include "core/config/scr_substitute_blue_print.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "garage/model/gui_garage_model.h"

namespace karvoss {
namespace {

using Goods = GUIShopPanel::eTypePanel;

constexpr std::string_view kPlace = "Saloon";
constexpr int kFirstBlueprintCar = 1;
constexpr int kBlueprintsForTutorial = 2;

// Returns the counter that it went to; None for the other kinds.
Goods GrantAmount(const KVRewards::Reward& reward, const std::string& reason) {
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  const std::string& kind = reward.TypeReward;
  if (kind == "Money") {
    shop.SetMoney(reward.Suma, reason, kPlace);
    return Goods::Coins;
  }
  if (kind == "Prem") {
    shop.AddPremMoney(reward.Suma, reason, kPlace);
    return Goods::Premium;
  }
  // The entries hold references into the save, so adding to `count` changes the saved number
  // itself.
  const std::tuple<std::string_view, int&, Goods> counters[] = {
      {"Fuel", ProgressCokies::progressGame().countFuel, Goods::Fuel},
      {"BluePrintArmor", shop.bluePrintArmor, Goods::BlArror},
      {"BluePrintDamage", shop.bluePrintDamage, Goods::BlDamege},
      {"BluePrintEngine", shop.bluePrintSpeed, Goods::BlEngine},
      {"BluePrintFuel", shop.bluePrintFuel, Goods::BlFuel}};
  for (const auto& [name, count, goods] : counters) {
    if (name != kind) continue;
    count += reward.Suma;
    return goods;
  }
  return Goods::None;
}

// Returns whether the garage should show it at once.
bool ChangeCarBlueprint(int index, int amount, SaloonRewards::Source source) {
  ProgressCokies::Shop::Car& car = ProgressCokies::shop().cars.at(index);
  car.SetBluePrint(car.bluePrint + amount);
  car.showPrint += car.bluePrint;
  // Only the exact counts matter: if the car needs 10 blueprints, reaching 1 or 10 is a milestone
  // and reaching 2 to 9 is not.
  const bool isMilestone =
      car.bluePrint == 1 || car.bluePrint == ConfigLoader::CarUpgrade()->Cars.at(index).CountBluePrint;
  // A mission's ordinary blueprint stops here. One from a daily run goes on to select the car for
  // the garage, yet still returns false.
  if (car.bluePrintShow == 0 || (!isMilestone && source == SaloonRewards::Source::Mission)) return false;
  GUIGarageModel::LoadToCar = index;
  // The exchange stands last, so the flag is spent only when the tutorial is really set up.
  if (index == kFirstBlueprintCar && car.bluePrint == 1 &&
      !std::exchange(ProgressCokies::progressGame().showCollectCar, true)) {
    GUIGarageModel::ShowTutorial = GUIDataTutorial::eTypeTurorial::collectCar;
  }
  return isMilestone;
}

}  // namespace

KVRewards::Reward SaloonRewards::Substituted(KVRewards::Reward reward) {
  // A copy, because TypeReward is handed over to be rewritten while the old kind is still the key
  // of the lookup.
  const std::string kind = reward.TypeReward;
  ConfigLoader::SubstituteBlueprint()->GetTypes(kind, reward.TypeReward, reward.Suma);
  return reward;
}

std::vector<KVRewards::Reward> SaloonRewards::ForDailyRun(int missions) {
  // `missions` counts from 1: a run of 3 missions reads entry 2.
  return ConfigLoader::SaloonTask()->Rewards().at(missions - 1);
}

SaloonRewards::Outcome SaloonRewards::Grant(const std::vector<KVRewards::Reward>& rewards, Source source,
                                            const std::string& reason) {
  Outcome outcome;
  for (const KVRewards::Reward& listed : rewards) {
    // Substitution comes first, so the checks below judge the kind that is really granted.
    const KVRewards::Reward reward = Substituted(listed);
    const bool isForMissionsOnly =
        reward.TypeReward == "Mines" || reward.TypeReward.starts_with("BluePrintBoss");
    if (isForMissionsOnly && source == Source::DailyRun) continue;
    if (const std::optional<int> car = KVRewards::CarOfBlueprint(reward.TypeReward)) {
      // The right side runs for every car blueprint, even when an earlier one has already set the
      // flag.
      outcome.leadsToGarage |= ChangeCarBlueprint(*car, reward.Suma, source);
    } else if (reward.TypeReward == "Mines") {
      outcome.opensMine = true;
    } else if (const Goods goods = GrantAmount(reward, reason); goods != Goods::None) {
      outcome.amounts.push_back({goods, reward.Suma});
    }
  }
  return outcome;
}

bool SaloonRewards::BeginsUpgradeTutorial() {
  // Has to come before the exchange, which would otherwise use up the single chance while the
  // player still holds too few.
  if (ProgressCokies::shop().bluePrintArmor < kBlueprintsForTutorial) return false;
  if (std::exchange(ProgressCokies::progressGame().showFirstGarage, true)) return false;
  GUIGarageModel::ShowTutorial = GUIDataTutorial::eTypeTurorial::upgradeCar;
  return true;
}

}  // namespace karvoss
