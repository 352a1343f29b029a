#pragma once

#include "platform/scene/component.h"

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

  KV_FIELDS(GDPRWindow, Component, yesButton, noButton);
};

}  // namespace karvoss
