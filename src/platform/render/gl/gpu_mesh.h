#pragma once

#include <cstdint>

#include "platform/render/gl/gl.h"

namespace karvoss {

class Mesh;
struct MeshDraw;

// Only the faces turned towards the eye are drawn, unless the material is two-sided.
void SetFacing(const MeshDraw& draw);

// What the GPU holds of a Mesh.
struct GpuMesh {
  // With the program and state that are set.
  static void Draw(const Mesh& mesh);

 private:
  void Upload(const Mesh& mesh);

  GlObject layout_;
  GlObject vertices_;
  GlObject indices_;
  uint64_t version_ = 0;
};

}  // namespace karvoss
