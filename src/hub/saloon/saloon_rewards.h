#pragma once

#include "core/config/kv_rewards.h"
#include "garage/shop/gui_shop_panel.h"

namespace karvoss {

// Puts the saloon's rewards into the save.
class SaloonRewards {
 public:
  enum class Source { Mission, DailyRun };

  struct Outcome {
    std::vector<GUIShopPanel::UpAnimation> amounts;
    bool leadsToGarage = false;  // A car got its first or its last blueprint.
    bool opensMine = false;
  };

  // A blueprint of a car that needs no more becomes something else.
  static KVRewards::Reward Substituted(KVRewards::Reward reward);
  static std::vector<KVRewards::Reward> ForDailyRun(int missions);

  static Outcome Grant(const std::vector<KVRewards::Reward>& rewards, Source source,
                       const std::string& reason);
  // True once, when the player first holds enough for an upgrade; it sets the garage's tutorial up.
  static bool BeginsUpgradeTutorial();
};

}  // namespace karvoss
