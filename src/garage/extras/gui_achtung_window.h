#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class UiButton;
class UiText;
class UiToggle;

// Warns that the time-limited car's blueprints are on offer for only a few more days.
class GUIAchtungWindow : public Component {
 public:
  // Does nothing once the player has asked not to be warned again.
  void Show(int countDays);
  void SetShop();

  static bool DoNotShow();
  static void SetDoNotShow(bool doNotShow);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hide();

  Ref<UiToggle> doNotShowAgain;
  Ref<UiButton> shopButton;
  Ref<UiButton> okButton;
  Ref<UiButton> closeButton;
  Ref<UiButton> tintButton;
  Ref<UiText> daysLeft;
  BackKeyEntry backEntry_;

  KV_FIELDS(GUIAchtungWindow, Component, doNotShowAgain, shopButton, okButton, closeButton, tintButton,
            daysLeft);
};

}  // namespace karvoss
