#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace karvoss {

enum class Pace { Game, Real };

// Calls `apply` at once and then once a frame with the share of the seconds that has passed, last of all
// with 1.
inline Routine OverTime(float seconds, Pace pace, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += pace == Pace::Real ? Time::UnscaledDelta() : Time::Delta();
    apply(Clamp01(elapsed / seconds));
    co_await EndOfFrame();
  }
  if (seconds <= 0) apply(1);
}

inline Routine OverTime(float seconds, std::function<void(float)> apply) {
  return OverTime(seconds, Pace::Game, std::move(apply));
}

}  // namespace karvoss
