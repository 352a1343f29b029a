#pragma once

#include "platform/maths/rect.h"
#include "platform/render/renderer.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Texture;

// An unlit picture in its node's x and y, seen from both sides.
class SpriteRenderer : public Renderer {
 public:
  Asset<Texture> sprite;
  Color color = kWhite;
  // In units. A 0 follows the picture's shape; with both 0, a unit is 100 of its pixels.
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};  // The point of the picture, in 0..1, that lies on the node.
  Vec2 tiles{1, 1};        // How often the picture repeats within `size`.
  bool flipX = false;
  bool flipY = false;
  bool additive = false;

  Bounds WorldBounds() const override;
  void AddTriangles(DrawList& list, const View& view, const Lighting& lighting) const override;

 private:
  Vec2 LocalSize() const;
  // For a point of the whole sprite in 0..1.
  Vec3 WorldPoint(Vec2 share) const;

  KV_FIELDS(SpriteRenderer, Renderer, sprite, color, size, pivot, tiles, flipX, flipY, additive);
};

}  // namespace karvoss
