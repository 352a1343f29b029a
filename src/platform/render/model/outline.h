// Flat shapes: what solids are extruded or turned from.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/maths/vector.h"

namespace karvoss {

class Json;

using Outline = std::vector<Vec2>;

// A list of points [x, y] and arcs [x, y, radius, fromDegrees, toDegrees, pieces]; `pieces` may be left out.
Outline ReadOutline(const Json& json);

// Positive when the points run anticlockwise.
float SignedArea(std::span<const Vec2> outline);

// Every edge moved inwards by the distance.
Outline Inset(const Outline& outline, float distance);

// Triangles that cover a simple outline, convex or not, wound the way it is.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace karvoss
