/*
 * Reads flat outlines, shrinks them and cuts them into triangles. An outline closes itself from
 * the last point to the first and may run either way round: Inset and Triangulate take the sign of
 * its area and multiply their tests by it. Everything rests on Turn, which tells on which side of
 * a line a point lies.
 */
#include "platform/render/model/outline.h"

#include <numeric>

#include "platform/json/json.h"
#include "platform/log/log.h"

namespace karvoss {
namespace {

constexpr float kArcPieceDegrees = 30;
constexpr float kSamePoint = 1e-4f;
// Keeps the inset of a sharp corner from shooting through the shape.
constexpr float kBluntestMitre = 0.4f;

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1. Zero means that the three points lie on one line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void AddPoint(Outline& outline, Vec2 point) {
  // A point on top of the one before would make an edge without a direction, which Inset could not
  // move.
  if (outline.empty() || Distance(outline.back(), point) > kSamePoint) outline.push_back(point);
}

void AddArc(Outline& outline, const Json::Array& arc) {
  const Vec2 centre{arc[0].AsFloat(), arc[1].AsFloat()};
  const float from = arc[3].AsFloat();
  const float to = arc[4].AsFloat();
  // An arc from 0 to 90 degrees gets 3 pieces and so 4 points, as both ends are included. At least
  // one piece is kept because the loop divides by the number. An arc may also run backwards, hence
  // the absolute value.
  const int pieces =
      std::max(1, arc.size() > 5 ? arc[5].AsInt() : CeilToInt(std::abs(to - from) / kArcPieceDegrees));
  for (int i = 0; i <= pieces; ++i) {
    const float angle = Lerp(from, to, static_cast<float>(i) / pieces) * kDegreesToRadians;
    AddPoint(outline, centre + Vec2{std::cos(angle), std::sin(angle)} * arc[2].AsFloat());
  }
}

// Whether the corner can be cut off without cutting through the rest of the outline.
bool IsEar(std::span<const Vec2> outline, const std::vector<int>& left, std::array<int, 3> corner,
           float sign) {
  const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
  // Refuses a corner that bends into the shape. A straight one passes, so points along an edge can
  // be cut off too.
  if (Turn(a, b, c) * sign < 0) return false;
  return std::ranges::none_of(left, [&](int other) {
    const Vec2 p = outline[other];
    // Points at the same position as a corner are passed over, for they would always count as
    // inside. A point on an edge of the triangle does block it.
    return p != a && p != b && p != c && Turn(a, b, p) * sign >= 0 && Turn(b, c, p) * sign >= 0 &&
           Turn(c, a, p) * sign >= 0;
  });
}

}  // namespace

Outline ReadOutline(const Json& json) {
  Outline outline;
  for (const Json& item : json.Items()) {
    const Json::Array& numbers = item.Items();
    if (numbers.size() == 2) {
      AddPoint(outline, {numbers[0].AsFloat(), numbers[1].AsFloat()});
    } else if (numbers.size() == 5 || numbers.size() == 6) {
      AddArc(outline, numbers);
    } else {
      throw Failure("{} is neither a point [x, y] nor an arc [x, y, radius, from, to]", item.Dump());
    }
  }
  return outline;
}

float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  // Fans out from the first point. Where the outline is hollow, triangles of the opposite sign
  // take away what was counted too much. Fewer than three points give 0.
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

Outline Inset(const Outline& outline, float distance) {
  const float sign = Sign(SignedArea(outline));
  const size_t count = outline.size();
  const auto inwards = [&](size_t edge) {
    const Vec2 along = Normalized(outline[(edge + 1) % count] - outline[edge]);
    // Turns the edge a quarter to the left, which is inwards for an anticlockwise outline; `sign`
    // turns it round for a clockwise one.
    return Vec2{-along.y, along.x} * sign;
  };
  Outline inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = inwards((i + count - 1) % count);
    const Vec2 after = inwards(i);
    // Dividing by 1 plus the dot product moves both edges by exactly the distance. At a square
    // corner the dot product is 0, so a distance of 0.1 moves the point 0.1 along each of the two
    // directions. Below a dot product of -0.6 the limit takes over, and the point moves less than
    // that.
    const float mitre = std::max(1 + glm::dot(before, after), kBluntestMitre);
    inset.push_back(outline[i] + (before + after) * (distance / mitre));
  }
  return inset;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
  const float sign = Sign(SignedArea(outline));
  // Holds the numbers of the points not yet cut off, so the triangles refer to the outline as it
  // was passed in.
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };

  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    // An outline that crosses itself may have no ear; its last corner goes then, so that the work ends.
    size_t ear = 0;
    while (ear + 1 < left.size() && !IsEar(outline, left, cornerAt(ear), sign)) ++ear;
    // Taking the neighbours in order keeps the winding of the outline. Each round removes one
    // point, so n points give n - 2 triangles: a square gives 3, 0, 1 and then 3, 1, 2.
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

}  // namespace karvoss
