#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Calls `apply` once a frame with a value that rises to exactly 1 over so many seconds of the given clock.
inline Routine Tween(float seconds, std::function<void(float)> apply, float (*frameTime)() = &Time::Delta) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += frameTime();
    apply(Clamp01(elapsed / seconds));
    co_await NextFrame();
  }
}

}  // namespace karvoss
