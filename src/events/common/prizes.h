// Paying out what the chest, the day missions and the mines give.
#pragma once

#include <string_view>
#include <vector>

#include "core/config/day_mission_tables.h"
#include "garage/shop/gui_shop_panel.h"

namespace karvoss {

using PrizeKind = SCRDailyMission::eTypeReward;
using FlyIns = std::vector<GUIShopPanel::UpAnimation>;

// What the wallet is told about a prize.
struct PrizeSource {
  std::string_view coinsReason;
  std::string_view premiumReason;
  std::string_view fuelReason;
  std::string_view place;
};

inline constexpr PrizeSource kFromChest{"Dalily Task", "Daily Task", "Dalily Task", "Crossmenu"};
inline constexpr PrizeSource kFromDayMission{"Daily Task Reward", "Daily", "Daily", "Daily task window"};

// Adds the amount to the save, and returns what is to fly into the top bar. A car's blueprints are left to
// the caller, who knows the car.
FlyIns GrantPrize(PrizeKind kind, int amount, const PrizeSource& source);

// Does nothing in a scene without a top bar.
void PlayFlyIns(const FlyIns& flyIns);

}  // namespace karvoss
