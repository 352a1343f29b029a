/*
 * Derives from a camera's matrices what drawing asks of it: its axes, the planes that bound its
 * sight, and the scale at a point. CornersAt turns that scale round to find how much of the world
 * fills the picture at a depth.
 */
#include "platform/render/view.h"

namespace karvoss {
namespace {

constexpr float kNearest = 0.01f;

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  // A point is in sight when x, y and z in clip space lie within -w..w; each bound becomes a plane
  // that is positive inside.
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  // Takes the box's furthest corner along the plane. A box near a corner of the frustum may pass
  // though it lies outside, but one in sight is not refused.
  const auto reach = [&](const Vec4& plane, int axis) {
    return plane[axis] * (plane[axis] > 0 ? bounds.max[axis] : bounds.min[axis]);
  };
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return reach(plane, 0) + reach(plane, 1) + reach(plane, 2) + plane.w >= 0;
  });
}

View::View(const Mat4& toView, const Mat4& projection, Vec2 pixels)
    : projection(projection), toClip(projection * toView), frustum(toClip), pixels(pixels) {
  const Mat4 pose = glm::inverse(toView);
  right = pose[0];
  up = pose[1];
  forward = pose[2];
  position = pose[3];
}

float View::PixelsPerUnit(Vec3 point) const {
  // With 720 pixels, a projection scale of 1 and w = 10, a unit covers 36 pixels. The floor keeps
  // points at or behind the eye from dividing by zero or less.
  return pixels.y / 2 * projection[1][1] / std::max((toClip * Vec4(point, 1)).w, kNearest);
}

std::array<Vec3, 4> View::CornersAt(float depth) const {
  const Vec3 centre = position + forward * depth;
  const Vec2 half = pixels / 2.f / PixelsPerUnit(centre);
  const Vec3 across = right * half.x;
  const Vec3 upwards = up * half.y;
  return {centre - across - upwards, centre - across + upwards, centre + across + upwards,
          centre + across - upwards};
}

}  // namespace karvoss
