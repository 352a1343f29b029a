#pragma once

#include <string_view>

#include "bake/sound/signal.h"
#include "platform/maths/random.h"

namespace karvoss {

enum class Wave {
  Sine,
  Triangle,
  Saw,
  Square,
  Noise,
  Crackle,  // Random clicks; the frequency is their mean rate.
  Pluck,    // A plucked string.
};

Wave WaveNamed(std::string_view name);

class Oscillator {
 public:
  // `phase` is in cycles.
  Oscillator(Wave wave, uint64_t seed, float phase) : wave_(wave), chance_(seed), phase_(phase) {}

  // `bend` shifts a sine's phase, in radians, for frequency modulation.
  float Next(float frequency, float bend = 0);

 private:
  float Noise() { return chance_.Range(-1.f, 1.f); }
  float NextOfString(float frequency);

  Wave wave_;
  RandomStream chance_;
  float phase_;
  Samples string_;  // All that the string has played; each period is a duller copy of the one before.
};

}  // namespace karvoss
