#pragma once

#include "platform/json/json.h"
#include "platform/maths/rect.h"

namespace karvoss {

// Where an element holds on to its parent, in fractions of the parent's area from the bottom left. Along an
// axis on which `min` and `max` differ, the element stretches.
struct UiAnchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  static UiAnchor At(Vec2 point) { return {point, point}; }
  static UiAnchor Fill() { return {{0, 0}, {1, 1}}; }

  // A name such as "TopLeft" or "BottomEdge", a point [x, y], or [left, bottom, right, top].
  static UiAnchor FromJson(const Json& json);
  Json ToJson() const;

  Vec2 Point() const { return (min + max) * 0.5f; }
  bool Stretches(int axis) const { return min[axis] != max[axis]; }
  Rect Within(const Rect& area) const { return {area.min + min * area.Size(), area.min + max * area.Size()}; }
  bool operator==(const UiAnchor&) const = default;
};

// Distances inwards from the four edges.
struct UiMargin {
  Vec2 leftBottom{};
  Vec2 rightTop{};

  // One number, [sides, above and below], [left, bottom, right, top], or some of them by name: {"top": 80}.
  static UiMargin FromJson(const Json& json);
  Json ToJson() const;

  Vec2 Total() const { return leftBottom + rightTop; }
  Rect Inset(const Rect& area) const { return {area.min + leftBottom, area.max - rightTop}; }
};

}  // namespace karvoss
