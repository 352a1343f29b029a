#pragma once

#include <vector>

#include "platform/maths/color.h"

namespace karvoss {

// Evenly spaced colours over 0..1. White without any.
struct Gradient {
  std::vector<Color> colors;

  // One colour, or a list of them.
  static Gradient FromJson(const Json& json);
  Json ToJson() const;

  Color Evaluate(float t) const;
};

}  // namespace karvoss
