#pragma once

#include "platform/ui/controls/ui_button.h"

namespace karvoss {

class UiImage;

// A driving button. It acts as soon as a finger is on it, also one that slides over from another button.
class GUIButtonSelect : public UiButton {
 public:
  GUIButtonSelect() { silent = true; }

  Event<> onDown;   // Once for each press.
  Event<> onPress;  // In every frame while it is held.

  void Clicked();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnFrame() override;

 protected:
  bool IsHeld() const override { return press; }

 private:
  bool press = false;

  KV_FIELDS(GUIButtonSelect, UiButton, Clicked);
};

// Shows a charge building up on a button, which is ready once it is full.
class GUICooldownButton : public Component {
 public:
  float Progress() const { return _currentProgress; }
  void SetProgress(float progress);

  void OnFrame() override;

 private:
  float _currentProgress = 0;
  Ref<Node> _obj;  // The ready mark.
  Ref<UiButton> _button;
  Ref<UiImage> _cooldownImage;

  KV_FIELDS(GUICooldownButton, Component, _obj, _button, _cooldownImage);
};

}  // namespace karvoss
