#pragma once

#include "platform/maths/color.h"

namespace karvoss {

class Material;
class Mesh;

// One mesh in one place, for the length of a frame.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 toWorld{1};
  Bounds bounds;  // In the world.
  Color tint = kWhite;
  bool receivesShadows = true;
};

}  // namespace karvoss
