/*
 * Draws bands with a width along a path of points in the world. RibbonRenderer asks WorldPath for
 * that path each time, for the bounds and for the triangles alike, and its two kinds differ in how
 * they supply it. LineRenderer divides its given points more finely, while TrailRenderer records
 * where its node has been as AdvanceAll runs each frame.
 */
#include "platform/particles/ribbon.h"

#include "platform/render/draw_list.h"
#include "platform/render/running.h"
#include "platform/render/view.h"
#include "platform/scene/frames.h"

namespace karvoss {

KV_REGISTER(RibbonRenderer, LineRenderer, TrailRenderer);
KV_SYSTEM(Phase::Effects, &TrailRenderer::AdvanceAll);

Bounds RibbonRenderer::WorldBounds() const {
  Bounds bounds;
  // Padding by the full width, twice what a plain band needs, leaves room for `widthAlong` values
  // up to 2.
  for (const PathPoint& point : WorldPath()) bounds.Add({point.position - width, point.position + width});
  return bounds;
}

void RibbonRenderer::AddTriangles(DrawList& list, const View& view, const Lighting&) const {
  const std::vector<PathPoint> path = WorldPath();
  // The left edge, the middle and the right edge.
  const auto crossing = [&](size_t i) {
    const auto [position, along] = path[i];
    // Taken from the neighbours on both sides, so that two pieces meeting at a point share the
    // same edge there. The ends use themselves in place of the missing neighbour.
    const Vec3 heading = path[std::min(i + 1, path.size() - 1)].position - path[i > 0 ? i - 1 : 0].position;
    const float half = width / 2 * (widthAlong.Keys().empty() ? 1 : widthAlong.Evaluate(along));
    // At right angles to both the path and the line of sight, which turns the band's flat side to
    // the camera.
    const Vec3 side = Normalized(Cross(heading, position - view.position)) * half;
    const Color middle = color.Evaluate(along);
    const Pixel edge = Pixel::From(soft ? middle.WithAlpha(0) : middle);
    return std::array<DrawVertex, 3>{
        {{position - side, {}, edge}, {position, {}, Pixel::From(middle)}, {position + side, {}, edge}}};
  };
  for (size_t i = 1; i < path.size(); ++i) {
    const auto from = crossing(i - 1), to = crossing(i);
    // Two quads, left and right of the middle, let a soft band fade towards both edges.
    for (int k : {0, 1})
      list.AddPolygon({.additive = additive}, std::array{from[k], to[k], to[k + 1], from[k + 1]});
  }
}

std::vector<RibbonRenderer::PathPoint> LineRenderer::WorldPath() const {
  // Colour and width change only at points, so a short list is given more of them.
  const size_t pieces = std::max<size_t>(8 / std::max<size_t>(points.size(), 1), 1);
  std::vector<PathPoint> path;
  // Also keeps `last` from being 0, by which the loop divides.
  if (points.size() < 2) return path;
  const size_t last = (points.size() - 1) * pieces;
  for (size_t i = 0; i <= last; ++i) {
    // The last step stays in the final segment with a share of 1. Two points make 4 pieces: step 4
    // has `from` 0 and share 4 / 4.
    const size_t from = std::min(i / pieces, points.size() - 2);
    const Vec3 point = Lerp(points[from], points[from + 1], static_cast<float>(i - from * pieces) / pieces);
    path.push_back({worldSpace ? point : node->PointToWorld(point), static_cast<float>(i) / last});
  }
  return path;
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Running<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Running<TrailRenderer>::Remove(this);
  Clear();
}

void TrailRenderer::AdvanceAll() {
  for (const Ref<TrailRenderer>& trail : Running<TrailRenderer>::All()) trail->Advance(Time::Delta());
}

void TrailRenderer::Advance(float seconds) {
  for (Point& point : points_) point.age += seconds;
  while (!points_.empty() && points_.back().age > time) points_.pop_back();
  const Vec3 head = node->Position();
  if (emitting && (points_.empty() || Distance(points_.front().position, head) >= minDistance)) {
    points_.push_front({head, 0});
  }
}

std::vector<RibbonRenderer::PathPoint> TrailRenderer::WorldPath() const {
  std::vector<PathPoint> path;
  // Points are recorded only every `minDistance`, so the node's own place closes the gap in front.
  if (emitting && !points_.empty() && points_.front().position != node->Position()) {
    path.push_back({node->Position(), 0});
  }
  for (const Point& point : points_) path.push_back({point.position, Clamp01(point.age / time)});
  return path;
}

}  // namespace karvoss
