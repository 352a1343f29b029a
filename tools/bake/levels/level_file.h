#pragma once

#include <string>

#include "bake/levels/mission_recipe.h"

namespace karvoss {

// The XML text of a mission's level file. Each entry is a little harder than the one before.
std::string WriteLevelFile(const MissionRecipe& mission, const EnemyRows& enemies);

// How the level file names the gate of a siege among the scene's level objects. An omitted number reads
// as 0, so that one stays unused.
inline int GateNumber(size_t siege) { return int(siege) + 1; }
// The set pieces of the switches follow the gates.
inline int SwitchNumber(const Course& course, size_t change) {
  return GateNumber(course.sieges.size() + change);
}

}  // namespace karvoss
