// The solids that models are made of, each about the origin and as clockwise faces.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/model/outline.h"

namespace karvoss {

using Polygon = std::vector<Vec3>;
using Shape = std::vector<Polygon>;

// Twice the polygon's area long.
Vec3 AreaNormal(const Polygon& polygon);

// Along z, half of the depth to each side.
Shape Extrusion(Outline outline, float depth, float bevel);
Shape Box(Vec3 size, float bevel);
// The profile's points are (radius, y). It is a ring when it ends where it began, otherwise capped.
Shape Lathe(const Outline& profile, int sides);
// Along y.
Shape Cylinder(float bottomRadius, float length, float topRadius, int sides, float bevel);
Shape Sphere(Vec3 radii, int sides);
Shape Pipe(const std::vector<Vec3>& path, float radius, int sides);
// An open sheet of triangles that rises from y = 0 at its edges to at most `size.y`.
Shape Hills(Vec3 size, float cell, uint64_t seed);

// In -1..1 on each axis, and the same for the same place, so that faces which share a corner move together.
Vec3 NoiseAt(Vec3 place, uint64_t seed);

}  // namespace karvoss
