#pragma once

#include <cstdint>

#include "platform/maths/vector.h"

namespace karvoss {

// A stream of chance of one's own, for what must not disturb the game's: particles, baking.
class RandomStream {
 public:
  explicit constexpr RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // The upper end is excluded; an empty range gives `low`.
  int Range(int low, int high);
  // Both ends are included.
  float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
  // In 0..1.
  float Value();
  Vec3 InsideUnitSphere();

 private:
  uint64_t state_;
};

// The game's one generator. The same seed, clock and input give the same run.
class Random {
 public:
  static void Seed(uint64_t seed) { stream_ = RandomStream(seed); }
  static int Range(int low, int high) { return stream_.Range(low, high); }
  static float Range(float low, float high) { return stream_.Range(low, high); }
  static float Value() { return stream_.Value(); }
  static Vec3 InsideUnitSphere() { return stream_.InsideUnitSphere(); }

 private:
  static inline RandomStream stream_;
};

}  // namespace karvoss
