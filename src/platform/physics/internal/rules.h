#pragma once

#include <array>

#include "platform/maths/vector.h"
#include "platform/scene/layers.h"

namespace karvoss::physics {

// What Physics.json says.
struct Rules {
  Vec3 gravity{0, -9.81f, 0};
  std::array<LayerMask, Layers::kCount> met;  // For each layer, the layers that it meets.

  // A missing or faulty file gives a world in which everything meets.
  static Rules Load();
};

}  // namespace karvoss::physics
