#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace karvoss {

// Calls `apply` once a frame with the share of the game time that has passed, last of all with 1.
inline Routine OverTime(float seconds, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    apply(Clamp01(elapsed / seconds));
    co_await EndOfFrame();
  }
  if (seconds <= 0) apply(1);
}

}  // namespace karvoss
