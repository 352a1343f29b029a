#pragma once

#include <vector>

#include "platform/maths/color.h"

namespace karvoss {

struct PointLight {
  Vec3 position{};
  float range = 0;
  Color color;  // Multiplied by its intensity.
};

// All the light in one camera's picture.
struct Lighting {
  static constexpr int kMostPointLights = 4;

  Vec3 sunDirection = kForward;  // The way the light travels.
  Color sun;
  Color skyFill;
  Color groundFill;
  Color haze;
  float hazeStart = 0;
  float hazeEnd = 1;
  float hazeAmount = 0;
  float shadowDistance = 0;
  std::vector<PointLight> points;
};

}  // namespace karvoss
