/*
 * Derives all results from Next, which advances the stream's one state word, so an added or
 * dropped draw changes what follows.
 */
#include "platform/maths/random.h"

namespace karvoss {

// SplitMix64: the standard library's distributions differ between implementations.
uint64_t RandomStream::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

int RandomStream::Range(int low, int high) {
  if (low == high) return low;
  const int64_t span = int64_t{high} - low;
  const auto steps = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
  // Crossed limits count downwards: Range(5, 2) gives 5, 4 or 3.
  return static_cast<int>(span > 0 ? low + steps : low - steps);
}

float RandomStream::Value() {
  constexpr int kBits = 24;  // All that a float holds.
  return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    // Points of the cube outside the sphere are drawn again, so the number of draws varies.
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (LengthSquared(point) <= 1) return point;
  }
}

}  // namespace karvoss
