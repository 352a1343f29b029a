#pragma once

#include "bake/levels/mission_recipe.h"

namespace karvoss {

// The mission's scene: its frame, the look's stage, the ground, the scenery and the set pieces.
Json WriteLevelScene(const MissionRecipe& mission, const Json& look, const EnemyRows& enemies);

}  // namespace karvoss
