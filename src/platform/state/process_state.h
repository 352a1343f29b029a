// Everything that outlives a scene is registered here, so that one process can start the game many times.
#pragma once

#include <functional>
#include <type_traits>

namespace karvoss {

class ProcessState {
 public:
  // Returns true, so that a constant's initialiser can make the call.
  static bool OnReset(std::function<void()> reset);

  // Remembers the variables' present values as the ones to return to.
  template <class... Variables>
  static bool Track(Variables&... variables) {
    return (TrackOne(variables) && ...);
  }

  static void Reset();

 private:
  template <class T>
  static bool TrackOne(T& variable) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return OnReset([&variable, initial = variable] { variable = initial; });
    } else {
      return OnReset([&variable] { variable = T{}; });
    }
  }
};

}  // namespace karvoss

#define KV_JOIN_EXPANDED(a, b) a##b
#define KV_JOIN(a, b) KV_JOIN_EXPANDED(a, b)

// Gives static variables their first values back when the game is restarted within the process. Write it
// below their definitions: in the class for `static inline` members, otherwise in the .cpp file.
#define KV_RESETS(...)                                                   \
  [[maybe_unused]] static inline const bool KV_JOIN(kResets, __LINE__) = \
      ::karvoss::ProcessState::Track(__VA_ARGS__)

// Runs a function at that moment instead, for state that cannot simply be assigned. For .cpp files.
#define KV_ON_RESET(...)                                           \
  [[maybe_unused]] static const bool KV_JOIN(kOnReset, __LINE__) = \
      ::karvoss::ProcessState::OnReset(__VA_ARGS__)
