#pragma once

#include "platform/scene/calls.h"
#include "platform/ui/controls/ui_control.h"

namespace karvoss {

class UiButton : public UiControl {
 public:
  Event<> onClick;
  Calls calls;          // Made before `onClick` is raised.
  bool silent = false;  // Its taps do not raise `onAnyTapped`.

  // For the click sound: raised when the player taps any button or toggle, before its own listeners.
  static inline Event<> onAnyTapped;
  KV_RESETS(onAnyTapped);

  // Acts as a tap would, whatever the button's state, and makes no sound.
  virtual void Click();

  void OnPointerClick(const PointerEvent& event) override;

  KV_FIELDS(UiButton, UiControl, calls, silent, Click);
};

}  // namespace karvoss
