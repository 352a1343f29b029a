// The sounds of buttons. Only content names these components.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// A button's own sound, in place of the click that every button makes by itself.
class ButtonSound : public Component {
 public:
  Ref<UiButton> btn;  // The node's own, when empty.

  // Whether some button's own sound started in this frame; the click then stays silent.
  static bool SoundedThisFrame();

  void OnCreate() override { Listen(); }

 protected:
  void Listen();

 private:
  void Sounded();
  virtual void Sound() = 0;

  KV_FIELDS(ButtonSound, Component, btn);
};

}  // namespace karvoss
