#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class UiButton;

// Asks whether to turn personalised adverts off, so it is the no button that gives consent.
class GDPRWindow : public Component {
 public:
  Ref<UiButton> yesButton, noButton;

  // Made hidden on first use, and kept across scenes.
  static Ref<GDPRWindow> Instance();

  // Does nothing in the ad-free mode.
  void ShowWindow(bool show);
  void SetGDPR(bool gdpr);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The question wants an answer, so the back key leaves it, and the screen below it, as they are.
  void IgnoreBack() {}

  BackKeyEntry backEntry_;

  KV_FIELDS(GDPRWindow, Component, yesButton, noButton);
};

}  // namespace karvoss
