#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/maths/vector.h"
#include "platform/render/image.h"

namespace karvoss {

struct GpuMesh;

// How a vertex answers light, each in 0..255.
struct Finish {
  uint8_t glow = 0;
  uint8_t gloss = 0;
};

// Clockwise triangles face front. Every list but `vertices` and `indices` is either empty or has an item
// for each vertex.
struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  std::vector<Vec3> normals;  // Averaged from the triangles when empty.
  std::vector<Vec2> uv;
  std::vector<Vec2> uv2;
  std::vector<Pixel> colors;
  std::vector<Finish> finishes;
  float groundShade = 0;  // How much darker the bottom is drawn than the top, in 0..1.

  void Append(const MeshData& other, const Mat4& transform);
};

bool IsMirrored(const Mat4& transform);
// Turns normals as the transform turns their faces; it does not keep their length.
glm::mat3 NormalMatrix(const Mat4& transform);

// Triangles to draw or to collide with. As an asset it is a model (docs/rendering.md). It goes to the GPU
// when first drawn.
class Mesh {
 public:
  explicit Mesh(MeshData data = {});
  ~Mesh();

  // Cheap enough for every frame. Throws when an index or a list's length does not fit the vertices.
  void Set(MeshData data);
  const MeshData& Data() const { return data_; }
  const std::vector<Vec3>& Vertices() const { return data_.vertices; }
  const std::vector<uint32_t>& Indices() const { return data_.indices; }
  const Bounds& LocalBounds() const { return bounds_; }
  // Changes with every Set.
  uint64_t Version() const { return version_; }
  // Whether it has been drawn, and so waits on the graphics card.
  bool OnGpu() const { return gpu_ != nullptr; }

 private:
  friend struct GpuMesh;

  MeshData data_;
  Bounds bounds_;
  uint64_t version_ = 0;
  mutable std::unique_ptr<GpuMesh> gpu_;
};

}  // namespace karvoss
