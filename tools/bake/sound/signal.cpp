/*
 * Supplies pitch conversion, gliding values and filters for the sound code. Contour and Mouth
 * share one way of finding their place between evenly spaced points. Tuning a filter changes only
 * its coefficients and keeps its state, so it can be retuned between samples during a sweep.
 */
#include "bake/sound/signal.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/maths/scalar.h"

namespace karvoss {
namespace {

struct Between {
  size_t from, to;
  float part;
};

Between Locate(size_t count, float progress) {
  // There must be at least one point, as the count minus one would wrap around. With three points,
  // progress 0.75 lies halfway between the second and the third.
  const float place = Clamp01(progress) * static_cast<float>(count - 1);
  const auto from = static_cast<size_t>(place);
  return {from, std::min(from + 1, count - 1), place - static_cast<float>(from)};
}

std::array<float, 3> FormantsOf(char vowel) {
  switch (vowel) {
    case 'a': return {750, 1150, 2500};
    case 'e': return {520, 1800, 2500};
    case 'i': return {290, 2250, 3000};
    case 'o': return {500, 850, 2400};
    case 'u': return {320, 750, 2300};
    default: throw Failure("'{}' is no vowel", vowel);
  }
}

}  // namespace

float Transposed(float frequency, float semitones) { return frequency * std::exp2(semitones / 12); }

float NoteFrequency(std::string_view name) {
  // A letter's index is its distance from C in semitones, so A is 9.
  constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
  constexpr int kConcertA = 4 * 12 + 9;
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
      name.back() > '9') {
    throw Failure("\"{}\" is no note", name);
  }
  // "Bb3" gives 36 + 11 - 1 = 46, which is 11 semitones below A4 or about 233 Hz.
  int semitone = (name.back() - '0') * 12 + static_cast<int>(kSemitones.find(name[0]));
  if (altered) semitone += name[1] == '#' ? 1 : -1;
  return Transposed(440, static_cast<float>(semitone - kConcertA));
}

Contour::Contour(const Json& json) {
  if (json.IsNull()) return;
  for (const Json& point : json.IsArray() ? json.Items() : Json::Array{json}) {
    points_.push_back(point.IsString() ? NoteFrequency(point.AsString()) : point.AsFloat());
    // Gliding by ratios divides by one point and raises the result to a power, so zero and
    // negative values cannot be used.
    if (points_.back() <= 0) throw Failure("{} must be above zero", json.Dump());
  }
}

float Contour::At(float progress) const {
  const auto [from, to, part] = Locate(points_.size(), progress);
  // Halfway from 200 to 800 is 400, not 500.
  return from == to ? points_[from] : points_[from] * std::pow(points_[to] / points_[from], part);
}

void Filter::Tune(float frequency, float resonance) {
  constexpr float kHighestShare = 0.45f;
  // The tangent grows without limit towards half the sample rate, so the frequency is capped at
  // 19845 Hz.
  slope_ = std::tan(kPi * std::min(frequency / kSampleRate, kHighestShare));
  damping_ = 1 / resonance;
  scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

void Mouth::Shape(std::string_view vowels, float progress) {
  constexpr float kResonance = 7;
  const auto [from, to, part] = Locate(vowels.size(), progress);
  for (size_t i = 0; i < formants_.size(); ++i) {
    // Halfway through "ae" the first formant sits at 635 Hz, between 750 and 520.
    formants_[i].Tune(Lerp(FormantsOf(vowels[from])[i], FormantsOf(vowels[to])[i], part), kResonance);
  }
}

float Mouth::Run(float input) {
  // The three filters hear the same input side by side, with the lowest formant weighted most.
  return 3 * formants_[0].Run(input).band + 2.5f * formants_[1].Run(input).band +
         1.5f * formants_[2].Run(input).band;
}

}  // namespace karvoss
