#pragma once

#include <string>

#include "bake/sound/signal.h"

namespace karvoss {

// One list of samples for each channel, all equally long.
using Channels = std::vector<Samples>;

// Where a part of a sound sits in the mix.
struct Placement {
  float gain = 1;
  float pan = 0;     // -1 is left, 1 is right.
  float reverb = 0;  // The share that is sent into the room.
};

// Collects the parts of a sound and turns them into a finished clip.
class Mixdown {
 public:
  struct Finish {
    float room = 0.8f;     // Seconds of reverberation.
    float loudness = -14;  // Of the loudest tenth of a second, in dB below full scale.
    size_t loop = 0;       // In samples. What rings on past the end is laid over the start.
  };

  explicit Mixdown(bool stereo) : dry_(stereo ? 2 : 1) {}

  void Add(const Samples& samples, double seconds, const Placement& placement);
  Channels Render(const Finish& finish) const;

 private:
  Channels dry_;
  Samples sent_;
};

// A 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace karvoss
