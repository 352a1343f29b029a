#pragma once

#include <vector>

#include "platform/json/json.h"

namespace karvoss {

// Times are in steps.
struct ScoredNote {
  int start = 0;
  int length = 1;
  float frequency = 440;  // Hz.
  float strength = 1;
};

struct Score {
  std::vector<ScoredNote> notes;
  int steps = 0;
};

// Reads a track's "notes", or its "patterns" in their "order". docs/sound.md describes the notation.
Score ReadScore(const Json& track);

}  // namespace karvoss
