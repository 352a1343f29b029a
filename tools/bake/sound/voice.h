#pragma once

#include <optional>
#include <string>

#include "bake/sound/oscillator.h"
#include "bake/sound/signal.h"

namespace karvoss {

// One thing for a voice to play.
struct Note {
  float frequency = 440;      // Hz.
  std::optional<float> held;  // Seconds.
  uint64_t seed = 0;
};

// An oscillator with its filters and envelope. docs/sound.md describes the fields; times are in seconds.
struct Voice {
  struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 0;  // 0 keeps it ringing.
  };
  struct Wobble {
    Contour rate;  // Hz.
    float depth = 0;
  };

  explicit Voice(const Json& json);

  // Whether it has no end of its own and sounds for as long as it is held.
  bool IsSteady() const { return length == 0 && (decay == 0 || sustain > 0); }
  Samples Play(const Note& note) const;

  Wave wave = Wave::Sine;
  Contour pitch;  // Hz, in place of the note's.
  Contour ratio;
  float glide = 0;
  std::vector<Partial> partials;
  std::optional<Partial> modulator;
  Wobble vibrato;  // The depth is in semitones.
  Wobble tremolo;  // The depth is in 0..1.

  float drive = 0;
  Contour low, high, band;  // Hz.
  float resonance = 0.7f;
  std::string vowels;
  float sweep = 0;

  float gain = 1;
  float length = 0;
  float attack = 0.002f;
  float decay = 0;
  float sustain = 0;
  std::optional<float> release;
};

}  // namespace karvoss
