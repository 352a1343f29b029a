#pragma once

#include "platform/ui/controls/ui_button.h"

namespace karvoss {

// A button that is on or off.
class UiToggle : public UiButton {
 public:
  Ref<Node> onMark;   // Shown while it is on.
  Ref<Node> offMark;  // Shown while it is off.
  // When set, it is one choice among the toggles below that node: switching it on switches those off that
  // name the same node, and a tap cannot switch it off.
  Ref<Node> group;

  // Raised on every change, also one made by code.
  Event<bool> onChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnQuietly(bool on);

  void Click() override;
  void OnLoaded() override { SetOnQuietly(on_); }

 private:
  bool on_ = false;

  KV_FIELDS(UiToggle, UiButton, (on, on_), onMark, offMark, group, SetOn);
};

}  // namespace karvoss
