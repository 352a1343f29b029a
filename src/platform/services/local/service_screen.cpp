/*
 * Lays one screen at a time over the game and reports whether it ran out or was closed. OnEnable
 * makes a screen the shown one and takes the keyboard; the countdown and Close both end in Finish.
 */
#include "platform/services/local/service_screen.h"

#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

Ref<ServiceScreen> shown;

}  // namespace

KV_REGISTER(ServiceScreen);

Ref<ServiceScreen> ServiceScreen::Open(const std::string& path, const Json& parameters) {
  if (shown) shown->Close();
  if (!Templates::Load(path)) return {};
  const Ref<Node> screen = Templates::Build(Json::Object{{"template", path}, {"with", parameters}});
  screen->KeepAcrossScenes();
  return screen->Get<ServiceScreen>();
}

void ServiceScreen::OnEnable() {
  shown = this;
  Input::CaptureKeys(true);
  ShowCountdown();
}

void ServiceScreen::OnDisable() {
  // If a newer screen has already taken over, the old one must not release the keyboard.
  if (shown == this) Input::CaptureKeys(false);
}

void ServiceScreen::OnFrame() {
  if (seconds <= 0) {
    if (Input::CapturedKeyPressed(Key::Escape)) Close();
    return;
  }
  seconds -= Time::UnscaledDelta();
  ShowCountdown();
  if (seconds <= 0) Finish(true);
}

void ServiceScreen::ShowCountdown() {
  // Rounds up, so 2.3 seconds show as 3. The last step may pass zero and still shows 1.
  if (countdown) countdown->SetNumber(std::max(CeilToInt(seconds), 1));
}

// It stays until the frame's end, so that the key that closed it does not also reach the game.
void ServiceScreen::Finish(bool ranOut) {
  if (std::exchange(finished_, true)) return;
  node->Destroy();
  onClosed(ranOut);
}

}  // namespace karvoss
