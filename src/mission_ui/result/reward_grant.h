#pragma once

#include <string_view>

namespace karvoss {

// Adds coins, premium money, fuel or stat blueprints to the save, booked as the reward of a finished mission.
// Any other kind grants nothing.
void GrantFinishReward(std::string_view kind, int amount);

bool IsStatBlueprint(std::string_view kind);

}  // namespace karvoss
