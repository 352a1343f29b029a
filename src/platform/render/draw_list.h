#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/maths/rect.h"
#include "platform/render/image.h"

namespace karvoss {

class Texture;

struct DrawVertex {
  Vec3 position{};
  Vec2 uv{};
  Pixel color{255, 255, 255, 255};
};

// The part of a convex polygon whose x and y lie in the rectangle.
std::vector<DrawVertex> Clipped(std::span<const DrawVertex> corners, const Rect& clip);

struct DrawStyle {
  std::shared_ptr<const Texture> texture;  // None draws plain colour.
  // Screen pixels that one pixel of the texture covers, not counting stretched slices. A drawing is
  // rasterised to match.
  float detail = 1;
  bool additive = false;
  bool repeat = false;  // Texture coordinates outside 0..1 wrap round.

  bool operator==(const DrawStyle&) const = default;
};

// Unlit, two-sided triangles, blended in the order they were added. Neighbours of one style are drawn
// in one call.
class DrawList {
 public:
  struct Batch {
    DrawStyle style;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // What is added from now on is cut to this rectangle of the list's x and y.
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }

  // The indices count within `vertices`.
  void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                    std::span<const uint32_t> indices);
  // A convex polygon, such as a quad with its corners in order.
  void AddPolygon(const DrawStyle& style, std::span<const DrawVertex> corners);
  void AddRect(const DrawStyle& style, const Rect& area, Color color, const Rect& uv = kUnitRect);

  void Clear();
  bool IsEmpty() const { return indices_.empty(); }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  void AddFan(const DrawStyle& style, std::span<const DrawVertex> corners);

  std::optional<Rect> clip_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace karvoss
