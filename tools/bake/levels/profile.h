#pragma once

#include <vector>

#include "platform/maths/vector.h"

namespace karvoss {

// The height of the ground along a track, laid from left to right.
class Profile {
 public:
  // A cubic piece of ground: its ends and the slopes there.
  struct Segment {
    Vec2 from{};
    Vec2 to{};
    float fromSlope = 0;
    float toSlope = 0;

    float Length() const { return to.x - from.x; }
  };

  explicit Profile(float startX) : end_(startX, 0) {}

  void Flat(float length);
  // Level at both ends.
  void Slope(float length, float rise);
  // Rounded crests of uneven height that return to the level they started from.
  void Hills(float length, float height);
  // A kicker with a long landing behind it; a car of any speed gets over.
  void Jump(float height);
  // A kicker with a pit behind it. Returns the middle of the pit's floor.
  Vec2 Gap(float width);

  float End() const { return end_.x; }
  float HeightAt(float x) const;
  float SlopeAt(float x) const;
  const std::vector<Segment>& Segments() const { return segments_; }

 private:
  void Add(float length, float rise, float fromSlope = 0, float toSlope = 0);
  void Kicker(float height);

  Vec2 end_;
  std::vector<Segment> segments_;
};

}  // namespace karvoss
