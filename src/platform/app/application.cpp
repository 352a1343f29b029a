/*
 * Holds the program-wide flags that the window loop reads and the game sets, and passes changes of
 * focus and pause on to the components. Quit only raises a flag; the teardown happens in ShutDown.
 */
#include "platform/app/application.h"

#include "platform/scene/scenes.h"
#include "platform/scene/search.h"

namespace karvoss {
namespace {

struct State {
  int targetFrameRate = 60;
  bool keepsScreenAwake = false;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool quitting = false;
};

State state;
KV_RESETS(state);

void Broadcast(FunctionRef<void(Component&)> tell) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    // A hook may destroy components that are still to come, so each reference is tested just
    // before its call.
    if (component) Guarded(&*component, [&] { tell(*component); });
  }
}

}  // namespace

void Application::Quit() { state.quitRequested = true; }
bool Application::IsQuitRequested() { return state.quitRequested; }
bool Application::IsQuitting() { return state.quitting; }
int Application::TargetFrameRate() { return state.targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
  // Window::Run divides by this rate, so it must stay above 0.
  state.targetFrameRate = std::max(framesPerSecond, 1);
}
bool Application::KeepsScreenAwake() { return state.keepsScreenAwake; }
void Application::KeepScreenAwake(bool awake) { state.keepsScreenAwake = awake; }
std::string Application::Version() { return KARVOSS_VERSION; }
bool Application::HasFocus() { return state.focused; }
bool Application::IsPaused() { return state.paused; }

void Application::SetFocus(bool focused) {
  // The new value is stored before the hooks run, so a hook that asks HasFocus gets the new
  // answer.
  if (std::exchange(state.focused, focused) == focused) return;
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Application::SetPaused(bool paused) {
  if (std::exchange(state.paused, paused) == paused) return;
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Application::ShutDown() {
  SetFocus(false);
  // Set before the hooks and the destruction, so that both see IsQuitting as true. The reset has
  // to come last, since it clears this flag too.
  state.quitting = true;
  Broadcast([](Component& component) { component.OnQuit(); });
  Scenes::DestroyEverything();
  ProcessState::Reset();
}

}  // namespace karvoss
