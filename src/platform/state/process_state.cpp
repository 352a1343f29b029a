/*
 * Collects reset functions and runs them in the order they were registered.
 */
#include "platform/state/process_state.h"

#include <vector>

namespace karvoss {
namespace {

// Built on first use, as static initialisers in other files may register before this file's own.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

bool ProcessState::OnReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ProcessState::Reset() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace karvoss
