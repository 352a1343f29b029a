/*
 * Lays ground as a chain of cubic segments, each starting at the point where the last one ended,
 * so the height has no gaps. The shapes all come down to Add, which moves the end forward and must
 * therefore run in order from left to right. Queries look up the segment under x and evaluate its
 * curve from the two ends and their slopes.
 */
#include "bake/levels/profile.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/maths/curve.h"
#include "platform/maths/random.h"

namespace karvoss {
namespace {

constexpr float kLongestFlat = 40;  // Short segments are culled more tightly.
constexpr float kHillLength = 36;
constexpr float kKickerSlope = 0.36f;
constexpr float kPitDepth = 14;

}  // namespace

void Profile::Add(float length, float rise, float fromSlope, float toSlope) {
  if (length <= 0) throw Failure("a stretch of ground must be longer than 0");
  segments_.push_back({end_, end_ + Vec2(length, rise), fromSlope, toSlope});
  end_ = segments_.back().to;
}

void Profile::Flat(float length) {
  const int pieces = std::max(CeilToInt(length / kLongestFlat), 1);
  for (int i = 0; i < pieces; ++i) Add(length / float(pieces), 0);
}

void Profile::Slope(float length, float rise) { Add(length, rise); }

void Profile::Hills(float length, float height) {
  // Seeding from the position and length gives the same hills on every bake.
  RandomStream random(TruncateToInt(end_.x + length));
  const int crests = std::max(RoundToInt(length / kHillLength), 1);
  const float crestLength = length / float(crests);
  const float base = end_.y;
  for (int i = 0; i < crests; ++i) {
    const float ascent = crestLength * random.Range(0.42f, 0.58f);
    const float valley = i + 1 < crests ? base + height * random.Range(-0.2f, 0.2f) : base;
    // Crests and valleys are measured from the base, so the current height is subtracted to get a
    // rise. The last valley is the base itself.
    Add(ascent, base + height * random.Range(0.65f, 1.f) - end_.y);
    Add(crestLength - ascent, valley - end_.y);
  }
}

// The mean slope is half the final one, which makes a plain parabola: a height of 1.8 takes a
// length of 10.
void Profile::Kicker(float height) { Add(2 * height / kKickerSlope, height, 0, kKickerSlope); }

void Profile::Jump(float height) {
  Kicker(height);
  // Rounds the lip from climbing to falling. With the landing, the jump ends 0.8 times its height
  // below its start.
  Add(1.5f, -0.1f, kKickerSlope, -0.45f);
  Add(height * 7, 0.1f - height * 1.8f, -0.45f, 0);
}

Vec2 Profile::Gap(float width) {
  constexpr float kWall = 0.3f;
  constexpr float kLandingDrop = 2.4f;
  Kicker(1.6f);
  Add(kWall, -kPitDepth);
  // A width of 0.6 or less leaves no floor, and Add throws.
  Add(width - 2 * kWall, 0);
  const Vec2 floor = (segments_.back().from + end_) * 0.5f;
  Add(kWall, kPitDepth - kLandingDrop);
  Add(14, -1, -0.14f, 0);
  return floor;
}

float Profile::HeightAt(float x) const {
  const auto found = std::ranges::find_if(segments_, [x](const Segment& s) { return x <= s.to.x; });
  // Past the last segment the ground continues level.
  if (found == segments_.end()) return end_.y;
  return Curve({{found->from.x, found->from.y, found->fromSlope}, {found->to.x, found->to.y, found->toSlope}})
      .Evaluate(x);
}

float Profile::SlopeAt(float x) const { return HeightAt(x + 0.5f) - HeightAt(x - 0.5f); }

}  // namespace karvoss
