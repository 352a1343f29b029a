#pragma once

#include "bake/levels/mission_recipe.h"

namespace karvoss {

// A node of inactive enemy cars, one for each car that the mission's beats call for, which the spawner hands
// out before it makes any anew. Empty when the mission has no foes.
std::optional<Json> WriteEnemyPool(const MissionRecipe& mission, const EnemyRows& enemies);

}  // namespace karvoss
