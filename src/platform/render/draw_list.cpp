/*
 * Turns polygons into indexed triangles, cut to the current clip rectangle and grouped into
 * batches by style. Triangles and rectangles both go through AddPolygon, which calls Clipped only
 * when some corner lies outside, and AddFan then appends to the vertices, indices and batches.
 * These three grow together: a batch is a run of indices, and indices count from the start of the
 * whole vertex list.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace karvoss {
namespace {

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
          Pixel::From(Lerp(from.color.ToColor(), to.color.ToColor(), t))};
}

// The part of a convex polygon on one side of a line across an axis.
std::vector<DrawVertex> KeepSide(std::span<const DrawVertex> corners, int axis, float limit, float side) {
  std::vector<DrawVertex> kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const DrawVertex& from = corners[i];
    const DrawVertex& to = corners[(i + 1) % corners.size()];
    // Zero or more on the side that is kept: a `side` of 1 keeps what is above the limit, -1 what
    // is below.
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    // Adds the point where the edge crosses the line. From x = 2 to x = 10 with limit 4, the
    // depths are -2 and 6, so t is 0.25 and x is 4. A corner exactly on the line gives a product
    // of 0 and is not added twice.
    if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

}  // namespace

std::vector<DrawVertex> Clipped(std::span<const DrawVertex> corners, const Rect& clip) {
  const std::vector<DrawVertex> column = KeepSide(KeepSide(corners, 0, clip.min.x, 1), 0, clip.max.x, -1);
  return KeepSide(KeepSide(column, 1, clip.min.y, 1), 1, clip.max.y, -1);
}

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
  // One or two indices left over at the end are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const DrawVertex triangle[] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    AddPolygon(style, triangle);
  }
}

void DrawList::AddPolygon(const DrawStyle& style, std::span<const DrawVertex> corners) {
  const auto inside = [&](const DrawVertex& corner) { return clip_->Contains(Vec2(corner.position)); };
  if (!clip_ || std::ranges::all_of(corners, inside)) {
    AddFan(style, corners);
  } else if (!clip_->IsEmpty()) {
    AddFan(style, Clipped(corners, *clip_));
  }
}

void DrawList::AddRect(const DrawStyle& style, const Rect& area, Color color, const Rect& uv) {
  const Pixel tint = Pixel::From(color);
  const DrawVertex corners[] = {{{area.min, 0}, uv.min, tint},
                                {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, tint},
                                {{area.max, 0}, uv.max, tint},
                                {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, tint}};
  AddPolygon(style, corners);
}

void DrawList::Clear() {
  clip_.reset();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::AddFan(const DrawStyle& style, std::span<const DrawVertex> corners) {
  // Leaving before a batch is opened keeps polygons that were clipped away from adding empty
  // batches.
  if (corners.size() < 3) return;
  // Only the last batch may be extended, since joining an earlier one would change the order of
  // blending.
  if (batches_.empty() || batches_.back().style != style) {
    batches_.push_back({style, static_cast<uint32_t>(indices_.size())});
  }
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (uint32_t i = 2; i < corners.size(); ++i) {
    // Four corners starting at vertex 10 give 10, 11, 12 and 10, 12, 13.
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    batches_.back().indexCount += 3;
  }
}

}  // namespace karvoss
