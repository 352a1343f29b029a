#pragma once

#include <vector>

#include "platform/maths/vector.h"

namespace karvoss {

class Json;

// One number for all three axes, [x, y] with z as given, or [x, y, z].
Vec3 ReadVector(const Json& json, float missingZ = 0);
// 0, 1 or 2 for "x", "y" or "z".
int ReadAxis(char name);

// Where the copies of a solid go, from its "scale", "turn", "at", "repeat" and "mirror".
std::vector<Mat4> ReadPlacements(const Json& solid);

}  // namespace karvoss
