#pragma once

#include <array>

#include "platform/maths/vector.h"

namespace karvoss {

// The space that a view-projection matrix shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip);
  // Errs on the side of true near the edges.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

// A camera at the moment of drawing.
struct View {
  View(const Mat4& toView, const Mat4& projection, Vec2 pixels);

  float DepthOf(Vec3 point) const { return Dot(point - position, forward); }
  float HalfDepthOf(const Bounds& bounds) const { return Dot(bounds.Extents(), glm::abs(forward)); }
  // How many pixels a unit covers at that place.
  float PixelsPerUnit(Vec3 point) const;
  // Clockwise from the bottom left.
  std::array<Vec3, 4> CornersAt(float depth) const;

  Mat4 projection;
  Mat4 toClip;
  Frustum frustum;
  Vec2 pixels;
  Vec3 position;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
};

}  // namespace karvoss
