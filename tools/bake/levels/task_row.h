#pragma once

#include <optional>

#include "bake/levels/mission_recipe.h"

namespace karvoss {

// The mission's row of its task table, with everything filled in that follows from its name, id and look.
// `previousId` is what opens it, unless the recipe says otherwise.
Json WriteTaskRow(const MissionRecipe& mission, const Json& look, const Json& rewardKinds,
                  std::optional<int> previousId);

// The same row with its coins multiplied.
Json WithMoreCoins(Json row, int factor);

}  // namespace karvoss
