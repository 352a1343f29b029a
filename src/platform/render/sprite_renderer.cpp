/*
 * Turns a picture into flat polygons in world space. LocalSize settles the size in units,
 * WorldPoint places a share of the picture through pivot, flips and node, and both the bounds and
 * the triangles are built on it, so they agree.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

namespace karvoss {
namespace {

constexpr float kPixelsPerUnit = 100;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}};
}

}  // namespace

KV_REGISTER(SpriteRenderer);

// Needs a sprite. A picture of 200 x 100 pixels is naturally 2 x 1 units; a size of {0, 3} makes
// it 6 x 3.
Vec2 SpriteRenderer::LocalSize() const {
  const Vec2 natural = sprite->Size() * tiles / kPixelsPerUnit;
  if (size.x == 0) return size.y == 0 ? natural : natural * (size.y / natural.y);
  return size.y == 0 ? natural * (size.x / natural.x) : size;
}

Vec3 SpriteRenderer::WorldPoint(Vec2 share) const {
  // Applied after the pivot is subtracted, so the picture flips about its pivot and not its
  // middle.
  const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
  return node->PointToWorld({(share - pivot) * LocalSize() * flip, 0});
}

Bounds SpriteRenderer::WorldBounds() const {
  Bounds bounds;
  if (!sprite) return bounds;
  for (Vec2 corner : CornersOf(kUnitRect)) bounds.Add(WorldPoint(corner));
  return bounds;
}

void SpriteRenderer::AddTriangles(DrawList& list, const View& view, const Lighting&) const {
  if (color.a <= 0) return;
  const Vec2 unitsPerPixel = LocalSize() * glm::abs(Vec2(node->WorldScale())) / (sprite->Size() * tiles);
  // Screen pixels for each pixel of the picture, by the axis that is stretched more.
  const float detail = std::max(unitsPerPixel.x, unitsPerPixel.y) * view.PixelsPerUnit(node->Position());
  const bool tiled = tiles != Vec2{1, 1};
  const DrawStyle style{sprite.Share(), detail, additive, tiled};
  const auto addPatch = [&](const Rect& patch) {
    std::array<DrawVertex, 4> corners;
    std::ranges::transform(CornersOf(patch), corners.begin(), [&](Vec2 share) {
      return DrawVertex{WorldPoint(share), share * tiles, Pixel::From(color)};
    });
    list.AddPolygon(style, corners);
  };
  // The patches describe a single copy, so a repeated picture is drawn as one whole rectangle.
  if (tiled) return addPatch(kUnitRect);
  std::ranges::for_each(sprite->InkedPatches(), addPatch);
}

}  // namespace karvoss
