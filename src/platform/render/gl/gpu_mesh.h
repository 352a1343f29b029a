#pragma once

#include <cstdint>

#include "platform/render/gl/gl.h"

namespace karvoss {

class Mesh;

// What the GPU holds of a Mesh.
struct GpuMesh {
  // With the program and state that are set; `copies` as for Device::DrawTriangles.
  static void Draw(const Mesh& mesh, int copies = 1);

 private:
  void Upload(const Mesh& mesh);

  GlObject layout_;
  GlObject vertices_;
  GlObject indices_;
  uint64_t version_ = 0;
};

}  // namespace karvoss
