// A model while it is being put together: painted faces that do not share their corners yet.
#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/model/shapes.h"

namespace karvoss {

struct Face {
  Polygon corners;
  std::vector<Pixel> colors;  // One a corner.
  Finish finish;
};

using Faces = std::vector<Face>;

// Appends moved copies; mirrored ones still face outwards.
void AddTransformed(Faces& to, const Faces& from, const Mat4& transform);

// Flat-shaded. A face that is no longer plane breaks into facets.
MeshData ToMeshData(const Faces& faces);

}  // namespace karvoss
