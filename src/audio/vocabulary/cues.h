// The shorthand in which MusicManager's operations are written. Every handle may be null.
#pragma once

#include <optional>
#include <utility>

#include "audio/audio.h"

namespace karvoss::cues {

using Action = Audio::Action;

inline AudioAction* Play(Action action) { return Audio::PlayAction(action, false); }
inline AudioAction* Loop(Action action) { return Audio::PlayAction(action, true); }
inline bool IsPlaying(const AudioAction* handle) { return handle && handle->isPlaying(); }

inline void Stop(AudioAction* handle) {
  if (handle) handle->Stop();
}

// For operations that read a null handle as "not running", such as MotorGarageCar; a plain Stop
// would leave them blocked.
inline void StopAndForget(AudioAction*& handle) { Stop(std::exchange(handle, nullptr)); }

// Empty when the action is not found or reports no length itself. The caller picks the fallback,
// such as 0 for results or 1.5 seconds for cars.
inline std::optional<float> FirstClipLength(Action action) {
  const AudioAction* found = Audio::GetAction(action);
  return found ? found->FirstClipLength() : std::nullopt;
}

}  // namespace karvoss::cues
