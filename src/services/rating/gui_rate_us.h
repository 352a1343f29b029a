#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiToggle;

// The game's own rating window, shown by switching its node on. A good rating leads to the store page, a poor
// one to a feedback mail. Without a store page, or a support address, to go to, the rating is thanked for on
// a page that says so, and kept in the log.
class GUIRateUs : public Component {
 public:
  std::vector<Ref<UiToggle>> toggles;  // The stars.
  Ref<UiButton> rateBtn;
  Ref<Node> deactiveBtn;  // In the rate button's place until a star is chosen.
  Ref<UiButton> closeBtn, laterBtn, neverBtn;
  Ref<Node> window1, window2;
  Ref<Node> noStorePage, noMailPage;
  Ref<UiButton> noStoreBtn, noMailBtn;

  void RateClick();
  void Later();
  void NeverAsk();
  void SecondPhase();
  // Lights the stars up to that one; -1 for none.
  void ToggleChangeValue(int index);

  void OnStart() override;
  void OnEnable() override;

 private:
  int rate_ = 0;

  void ThankOnPage(const Ref<Node>& page, std::string_view missing);

  KV_FIELDS(GUIRateUs, Component, toggles, rateBtn, deactiveBtn, closeBtn, laterBtn, neverBtn, window1,
            window2, noStorePage, noStoreBtn, noMailPage, noMailBtn);
};

}  // namespace karvoss
