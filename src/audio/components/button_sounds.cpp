// The sounds of buttons. Only content names these components.

#include "audio/music_manager.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

class ButtonSound : public Component {
 public:
  Ref<UiButton> btn;  // The node's own, when empty.

  void OnCreate() override { Listen(); }

 protected:
  void Listen() {
    if (!btn) btn = node->Get<UiButton>();
    btn->onClick += {this, &ButtonSound::Sound};
  }

 private:
  virtual void Sound() = 0;

  KV_FIELDS(ButtonSound, Component, btn);
};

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
  void OnCreate() override {}
  void OnStart() override { Listen(); }

 private:
  void Sound() override { MusicManager::OnBayShop(0); }
};

KV_REGISTER(ButtonSound, SoundButtonComponent, SoundButtonBackComponent, SoundButtonTransitionComponent,
            SoundFinishUpdateComponent, SoundStartUpgradeComponent, SoundBayButtonComponent);

}  // namespace karvoss
