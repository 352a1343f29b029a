// The small parts that the synthesiser is built from.
#pragma once

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace karvoss {

constexpr int kSampleRate = 44100;

// Added to what feeds back on itself: a signal that died away completely would be very slow to compute.
constexpr float kDenormalGuard = 1e-12f;

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

// "A4" is 440 Hz; "F#2" and "Bb3" are sharp and flat.
float NoteFrequency(std::string_view name);
float Transposed(float frequency, float semitones);

// A positive value that moves through evenly spaced points, by equal ratios as the ear hears pitch. It is
// written as a number, a note name or a list of those.
class Contour {
 public:
  Contour() = default;
  explicit Contour(const Json& json);

  explicit operator bool() const { return !points_.empty(); }
  // Holds its last value from progress 1 on.
  float At(float progress) const;

 private:
  std::vector<float> points_;
};

// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
 public:
  struct Outputs {
    float low, band, high;
  };

  void Tune(float frequency, float resonance);

  // The band output has a gain of 1 at its centre.
  Outputs Run(float input) {
    const float band = scale_ * (bandState_ + slope_ * (input - lowState_));
    const float low = lowState_ + slope_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return {low, band * damping_, input - damping_ * band - low};
  }

 private:
  float slope_ = 0, damping_ = 1, scale_ = 1;
  float bandState_ = 0, lowState_ = 0;
};

// Gives a buzz the colour of a vowel.
class Mouth {
 public:
  // `vowels` is a run of the letters a, e, i, o and u, which the mouth moves through.
  void Shape(std::string_view vowels, float progress);
  float Run(float input);

 private:
  std::array<Filter, 3> formants_;
};

}  // namespace karvoss
