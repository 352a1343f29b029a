/*
 * Copies the saloon's wrapped reward rows into plain lists, in table order; no rows give an empty
 * result.
 */
#include "core/config/daily_tables.h"

namespace karvoss {

std::vector<std::vector<KVRewards::Reward>> SCRSaloonDailyTask::Rewards() const {
  std::vector<std::vector<KVRewards::Reward>> sets;
  for (const RewardsType& set : _reward) sets.push_back(set.reward);
  return sets;
}

}  // namespace karvoss
