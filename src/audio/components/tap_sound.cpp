/*
 * Notes taps as they come and decides in the late pass, when handlers have had their chance to
 * sound, whether a click is still owed.
 */
#include "audio/components/tap_sound.h"

#include "audio/components/button_sounds.h"
#include "audio/music_manager.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

bool WasHeard(Audio::Action action) {
  const AudioAction* found = Audio::GetAction(action);
  return found && found->WasStartedThisFrame();
}

}  // namespace

void TapSound::OnCreate() {
  UiButton::onAnyTapped += {this, [this] { tapped_ = true; }};
}

void TapSound::OnLateFrame() {
  using enum Audio::Action;
  // The exchange comes first so that the flag is cleared on every path.
  if (!std::exchange(tapped_, false) || ButtonSound::SoundedThisFrame()) return;
  if (!WasHeard(OnButtonClick) && !WasHeard(OnButtonClickBack) && !WasHeard(SoundBadBoxClick))
    MusicManager::SetButtonMusic();
}

}  // namespace karvoss
