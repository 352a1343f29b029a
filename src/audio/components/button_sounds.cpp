/*
 * Gives buttons their own sounds: each component subscribes to its button's click and differs only
 * in the MusicManager call it makes. A click silences the general click, plays the component's
 * sound and then notes the frame, which SoundedThisFrame compares with the current one.
 */
#include "audio/components/button_sounds.h"

#include "audio/music_manager.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

int64_t soundedInFrame = -1;
KV_RESETS(soundedInFrame);

class SoundButtonComponent : public ButtonSound {
  void Sound() override { MusicManager::SetButtonMusic(); }
};

class SoundButtonBackComponent : public ButtonSound {
  void Sound() override { MusicManager::SetButtonBackMusic(); }
};

class SoundButtonTransitionComponent : public ButtonSound {
  void Sound() override { MusicManager::SetTransitionWindow(); }
};

class SoundFinishUpdateComponent : public ButtonSound {
  void Sound() override { MusicManager::SetFinishUpgrade(); }
};

class SoundStartUpgradeComponent : public ButtonSound {
  void Sound() override { MusicManager::SetStartUpgrade(); }
};

// Unlike the others, it listens only from its first frame on.
class SoundBayButtonComponent : public ButtonSound {
 public:
  // Leaves out the base's Listen; otherwise the handler would be subscribed here and again in
  // OnStart, and one click would sound twice.
  void OnCreate() override {}
  void OnStart() override { Listen(); }

 private:
  void Sound() override { MusicManager::OnBayShop(0); }
};

}  // namespace

KV_REGISTER(ButtonSound, SoundButtonComponent, SoundButtonBackComponent, SoundButtonTransitionComponent,
            SoundFinishUpdateComponent, SoundStartUpgradeComponent, SoundBayButtonComponent);

bool ButtonSound::SoundedThisFrame() { return soundedInFrame == Time::Frame(); }

void ButtonSound::Listen() {
  if (!btn) btn = node->Get<UiButton>();
  btn->onClick += {this, &ButtonSound::Sounded};
}

// A handler of the same button may have clicked before this; its click gives way.
void ButtonSound::Sounded() {
  MusicManager::SilenceClickOfThisFrame();
  Sound();
  // Covers the opposite order: a general click that comes later in this frame can ask
  // SoundedThisFrame and stay silent.
  soundedInFrame = Time::Frame();
}

}  // namespace karvoss
