/*
 * Finds reward kinds by exact name, in the catalogue or in a fixed list of cars.
 */
#include "core/config/kv_rewards.h"

namespace karvoss {

Found<const KVRewards::Reward> KVRewards::RewardType::FindReward(std::string_view type) const {
  return FindBy(RewardList, &Reward::TypeReward, type);
}

std::optional<int> KVRewards::CarOfBlueprint(std::string_view type) {
  // The digit in a name is not the index: BluePrintCar3 gives 2 and PremCar gives 3.
  static const std::map<std::string_view, int> kCars = {
      {"BluePrint", 1},      {"BluePrintCar3", 2},  {"PremCar", 3},
      {"BluePrintCar4", 4},  {"BluePrintBoss1", 5}, {"BluePrintBoss2", 6},
      {"BluePrintBoss3", 7}, {"BluePrintBoss4", 8}, {"BluePrintBoss5", 9}};
  const auto entry = kCars.find(type);
  return entry == kCars.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace karvoss
