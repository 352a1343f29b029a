/*
 * Produces one sample per call by advancing a phase, counted in cycles, and shaping it into the
 * chosen wave. The plucked string instead feeds on its own past output, so its samples must be
 * requested in order.
 */
#include "bake/sound/oscillator.h"

#include <cmath>

#include "platform/log/log.h"

namespace karvoss {
namespace {

// The jump is rounded off over two samples: a sharp one would fold back as out-of-tune tones.
float SmoothSaw(float phase, float step) {
  const float ramp = 2 * phase - 1;
  // Positive only within one step after the jump, as the next value is only within one step before
  // it. Both corrections bring the wave to 0 at the jump itself.
  const float after = 1 - phase / step;
  const float before = 1 - (1 - phase) / step;
  if (after > 0) return ramp + after * after;
  return before > 0 ? ramp - before * before : ramp;
}

// Cutting off the whole part wraps correctly only for phases that are not negative.
float Wrapped(float phase) { return phase - static_cast<float>(static_cast<int>(phase)); }

}  // namespace

Wave WaveNamed(std::string_view name) {
  constexpr std::string_view kNames[] = {"sine", "triangle", "saw", "square", "noise", "crackle", "pluck"};
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) throw Failure("\"{}\" is no wave", name);
  // The index is the enum value, so the names must stay in the order of Wave.
  return static_cast<Wave>(found - kNames);
}

float Oscillator::Next(float frequency, float bend) {
  const float step = frequency / kSampleRate;
  phase_ = Wrapped(phase_ + step);
  switch (wave_) {
    case Wave::Sine: return std::sin(2 * kPi * phase_ + bend);
    case Wave::Triangle: return 4 * std::abs(Wrapped(phase_ + 0.75f) - 0.5f) - 1;
    case Wave::Saw: return SmoothSaw(phase_, step);
    // Two saws half a cycle apart cancel their ramps and leave -1, then 1.
    case Wave::Square: return SmoothSaw(phase_, step) - SmoothSaw(Wrapped(phase_ + 0.5f), step);
    case Wave::Noise: return Noise();
    case Wave::Crackle: return chance_.Value() < step ? 4 * Noise() : 0;
    case Wave::Pluck: return NextOfString(frequency);
  }
  return 0;
}

float Oscillator::NextOfString(float frequency) {
  constexpr float kPickNoise = 0.35f;
  // Averaging two neighbours delays by half a sample, which the period makes up for.
  const float period = std::max(kSampleRate / frequency - 0.5f, 1.f);
  const auto whole = static_cast<size_t>(period);
  const size_t played = string_.size();
  // The first period is a ramp mixed with noise. Two extra samples are needed because the
  // averaging below reaches two places further back.
  if (played < whole + 2) return string_.emplace_back(Lerp(2 * phase_ - 1, Noise(), kPickNoise));

  const float* past = &string_[played - whole];
  // At 441 Hz the period is 99.5, so this is 0.5 and the reads fall between samples.
  const float part = period - static_cast<float>(whole);
  return string_.emplace_back(0.5f * (Lerp(past[0], past[-1], part) + Lerp(past[-1], past[-2], part)));
}

}  // namespace karvoss
