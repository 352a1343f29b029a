/*
 * Builds solids by working out rings of corners and handing them to Loft, which skins each ring to
 * the next, closes the ends if asked and turns the faces outwards. Cylinders and spheres are
 * profiles for Lathe, and a box without a bevel is an extrusion. Rings may fold corners onto one
 * another, since AddFace drops repeated corners and the faces that collapse. Hills goes its own
 * way: it lays a grid of triangles and sets their winding itself.
 */
#include "platform/render/model/shapes.h"

#include "platform/log/log.h"
#include "platform/maths/random.h"
#include "platform/maths/rotation.h"

namespace karvoss {
namespace {

constexpr float kSameCorner = 1e-5f;
// Of the smallest dimension; at a half, opposite bevels would meet.
constexpr float kWidestBevel = 0.49f;

// A corner goes when the next one lies on it, so a quad that touches a pole becomes a triangle,
// and one folded to a line is left with 2 corners and is dropped.
void AddFace(Shape& shape, const Polygon& corners) {
  Polygon face;
  for (size_t i = 0; i < corners.size(); ++i) {
    if (Distance(corners[i], corners[(i + 1) % corners.size()]) > kSameCorner) face.push_back(corners[i]);
  }
  if (face.size() >= 3) shape.push_back(std::move(face));
}

// A skin over rings of equal length, facing outwards whichever way they run.
Shape Loft(const std::vector<Polygon>& rings, bool capped) {
  Shape shape;
  // Corner i of one ring is joined to corner i of the next, so rings must agree in order as well
  // as in length.
  for (size_t r = 1; r < rings.size(); ++r) {
    const Polygon& from = rings[r - 1];
    const Polygon& to = rings[r];
    for (size_t i = 0; i < from.size(); ++i) {
      const size_t next = (i + 1) % from.size();
      AddFace(shape, {from[i], from[next], to[next], to[i]});
    }
  }
  if (capped) {
    // The first cap runs against its ring, so that both caps wind the same way as the sides and
    // one test can settle all faces.
    AddFace(shape, {rings.front().rbegin(), rings.front().rend()});
    AddFace(shape, rings.back());
  }

  // Each term is six times the signed volume between the origin and a face. Only the sign of the
  // sum counts: below zero, the faces point inwards.
  float volume = 0;
  for (const Polygon& face : shape) volume += Dot(face.front(), AreaNormal(face));
  if (volume < 0) std::ranges::for_each(shape, std::ranges::reverse);
  return shape;
}

Polygon RingAt(const Outline& outline, float z) {
  Polygon ring;
  for (Vec2 point : outline) ring.emplace_back(point, z);
  return ring;
}

// Half a side round, so that four sides make a square that lies along the axes.
Polygon Circle(Vec3 centre, Vec3 across, Vec3 along, int sides) {
  if (sides < 3) throw Failure("a round solid needs at least 3 sides");
  Polygon ring;
  for (int i = 0; i < sides; ++i) {
    const float angle = (i + 0.5f) * 2 * kPi / sides;
    ring.push_back(centre + across * std::cos(angle) + along * std::sin(angle));
  }
  return ring;
}

// Smooth between whole numbers, in 0..1.
float RollingNoise(Vec2 place, uint64_t seed) {
  // Blends the values at the cell's four whole-number corners. They are taken at z = 0, apart from
  // the z = 1 that Hills uses for its own noise.
  const Vec2 cell = glm::floor(place);
  const Vec2 within = place - cell;
  const auto at = [&](float x, float y) { return NoiseAt({cell.x + x, cell.y + y, 0}, seed).x / 2 + 0.5f; };
  return Lerp(Lerp(at(0, 0), at(1, 0), within.x), Lerp(at(0, 1), at(1, 1), within.x), within.y);
}

}  // namespace

// Sums a fan of triangles from the first corner. In a concave polygon those that turn the other
// way subtract, so the area stays right; fewer than 3 corners give zero.
Vec3 AreaNormal(const Polygon& polygon) {
  Vec3 sum{};
  for (size_t i = 2; i < polygon.size(); ++i)
    sum += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  return sum;
}

Shape Extrusion(Outline outline, float depth, float bevel) {
  if (outline.size() > 1 && Distance(outline.front(), outline.back()) < kSameCorner) outline.pop_back();
  if (outline.size() < 3) throw Failure("an outline needs at least 3 points");
  const float half = depth / 2;
  bevel = std::min(bevel, depth * kWidestBevel);
  // A depth of 0 ends here too: the sides collapse and two caps remain, back to back.
  if (bevel <= 0) return Loft({RingAt(outline, -half), RingAt(outline, half)}, true);
  const Outline inset = Inset(outline, bevel);
  return Loft({RingAt(inset, -half), RingAt(outline, bevel - half), RingAt(outline, half - bevel),
               RingAt(inset, half)},
              true);
}

Shape Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2.f;
  bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * kWidestBevel);
  if (bevel <= 0) {
    return Extrusion({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z, 0);
  }
  // The box without its bevels. With size 2 and bevel 0.1 it reaches 0.9: the end rings are
  // squares of 0.9 at z = -1 and 1, the middle ones octagons that reach 1 at z = -0.9 and 0.9.
  const Vec3 core = half - bevel;
  // With a rim of 0 the 8 points fall together in pairs, which makes the ends rectangles and the
  // box's corners triangles.
  const auto ring = [&](float rim, float z) {
    const float x = core.x + rim, y = core.y + rim;
    return RingAt({{-core.x, -y},
                   {core.x, -y},
                   {x, -core.y},
                   {x, core.y},
                   {core.x, y},
                   {-core.x, y},
                   {-x, core.y},
                   {-x, -core.y}},
                  z);
  };
  return Loft({ring(0, -half.z), ring(bevel, -core.z), ring(bevel, core.z), ring(0, half.z)}, true);
}

Shape Lathe(const Outline& profile, int sides) {
  if (profile.size() < 2) throw Failure("a profile needs at least 2 points");
  std::vector<Polygon> rings;
  for (Vec2 point : profile)
    rings.push_back(Circle(kUp * point.y, kRight * point.x, kForward * point.x, sides));
  return Loft(rings, Distance(profile.front(), profile.back()) > kSameCorner);
}

Shape Cylinder(float bottomRadius, float length, float topRadius, int sides, float bevel) {
  const float half = length / 2;
  bevel = Clamp(bevel, 0.f, length * kWidestBevel);
  // The radius stops at 0, as a bevel wider than the end would otherwise carry the ring past the
  // axis.
  return Lathe({{std::max(bottomRadius - bevel, 0.f), -half},
                {bottomRadius, bevel - half},
                {topRadius, half - bevel},
                {std::max(topRadius - bevel, 0.f), half}},
               sides);
}

Shape Sphere(Vec3 radii, int sides) {
  const int bands = std::max(2, (sides + 1) / 2);
  Outline profile;
  for (int i = 0; i <= bands; ++i) {
    const float angle = i * kPi / bands;
    // In floats the sine of pi is not quite 0, which would leave the top pole a little off the
    // axis.
    profile.emplace_back(i == bands ? 0 : std::sin(angle), -std::cos(angle));
  }
  Shape shape = Lathe(profile, sides);
  // Scaled only now, so that kSameCorner was measured on a unit sphere and a tiny one keeps its
  // faces.
  for (Polygon& face : shape) {
    for (Vec3& corner : face) corner *= radii;
  }
  return shape;
}

Shape Pipe(const std::vector<Vec3>& path, float radius, int sides) {
  if (path.size() < 2) throw Failure("a pipe needs at least 2 points");
  Vec3 heading = Normalized(path[1] - path[0]);
  Polygon section;
  for (Vec3 point : Circle({}, kRight * radius, kUp * radius, sides)) {
    section.push_back(FromToRotation(kForward, heading) * point);
  }

  std::vector<Polygon> rings;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 next = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : heading;
    // At a bend the section slides along the pipe onto the plane that halves the angle.
    const Vec3 mitre = heading + next;
    // This is 1 plus the cosine of the bend: 2 on a straight run, 1 at a right angle. The floor of
    // 0.2 keeps a near reversal from throwing the corners far along the pipe.
    const float slant = std::max(Dot(heading, mitre), 0.2f);
    Polygon& ring = rings.emplace_back();
    for (Vec3& point : section) {
      // At a right angle, a corner that lies a radius towards the next heading moves back by a
      // radius, and the opposite one forward by as much. At both ends the headings are equal and
      // the cut is square.
      ring.push_back(path[i] + point - heading * (Dot(point, mitre) / slant));
      // Turned in place after its corner is placed, so the section is carried from bend to bend
      // and its corners stay matched for Loft.
      point = FromToRotation(heading, next) * point;
    }
    heading = next;
  }
  return Loft(rings, true);
}

Shape Hills(Vec3 size, float cell, uint64_t seed) {
  constexpr int kMostCells = 200;
  constexpr float kCellsToAHill = 3.3f;
  const glm::ivec2 cells{Clamp(RoundToInt(size.x / cell), 2, kMostCells),
                         Clamp(RoundToInt(size.z / cell), 2, kMostCells)};
  // Gives the same point each time for the same column and row, so neighbouring quads meet without
  // gaps.
  const auto pointAt = [&](int column, int row) {
    const glm::ivec2 toEdge = glm::min(glm::ivec2{column, row}, cells - glm::ivec2{column, row});
    // At most half the grid, so that the middle of a small sheet still reaches full height: 2
    // cells give a slope of 1 cell.
    const Vec2 slopeCells = glm::min(Vec2(cells) / 2.f, Vec2(kCellsToAHill));
    const float rise = std::min({toEdge.x / slopeCells.x, toEdge.y / slopeCells.y, 1.f});
    const Vec3 noise = NoiseAt({column, row, 1}, seed);
    // Edge points stay put, which keeps the outline straight. Inner ones move by at most 0.3 of a
    // cell, too little to pass a neighbour.
    const Vec2 place = Vec2{column, row} + (rise > 0 ? Vec2(noise) * 0.3f : Vec2{});
    // The parts add up to 0..1: 0.1 plus 0..0.8, plus or minus 0.1.
    const float height = 0.1f + 0.8f * RollingNoise(place / kCellsToAHill, seed) + 0.1f * noise.z;
    return size * Vec3{place.x / cells.x - 0.5f, height * rise, place.y / cells.y - 0.5f};
  };

  Shape shape;
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      Polygon quad{pointAt(column, row), pointAt(column, row + 1), pointAt(column + 1, row + 1),
                   pointAt(column + 1, row)};
      // Starting one corner later splits every other quad along its other diagonal, so the creases
      // do not all run one way.
      if ((row + column) % 2) std::ranges::rotate(quad, quad.begin() + 1);
      shape.push_back({quad[0], quad[1], quad[2]});
      shape.push_back({quad[0], quad[2], quad[3]});
    }
  }
  return shape;
}

Vec3 NoiseAt(Vec3 place, uint64_t seed) {
  constexpr float kStepsPerUnit = 997;
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis seeds the next, so swapping two coordinates gives other noise. Places are rounded
    // to steps of 1/997 first, which absorbs small rounding differences between shared corners.
    seed = RandomStream(seed + static_cast<uint64_t>(RoundToInt(place[axis] * kStepsPerUnit))).Next();
  }
  RandomStream random(seed);
  return {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
}

}  // namespace karvoss
