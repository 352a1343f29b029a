#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiImage;
class UiText;

// The timer of one upgrade: it counts down beside a button to skip the wait, then offers to install.
class GUIGarageBuyInfo : public Component {
 public:
  // Both with the stat's key.
  Event<std::string> OnSetPressed;
  Event<std::string> OnBoostPressed;

  // Takes the row into use for a stat, with the step's duration, its money price and the price of a skip.
  void RegisterInfo(const std::string& key, float time, float price, float pricePrem);
  void Hide();
  bool Activated() const { return _activated; }
  // While its timer runs.
  bool Bought() const { return _bought; }
  const std::string& Key() const { return upKey; }

  // Running, and run out.
  void SetBought(float time);
  void SetPressed();

  void SetTime(float secondsLeft) const;
  void SetPrice(float price);

  void OnCreate() override;

 private:
  void Install();
  void ShowButton(bool running) const;

  Ref<UiText> nameText;
  Ref<UiText> _time;
  Ref<UiText> priceMoney;
  Ref<UiImage> _progressImg;
  Ref<UiButton> _setButton;
  Ref<UiButton> _boostButton;

  std::string upKey;
  float startTime = 0;  // Seconds.
  float _pricePrem = 0;
  float _priceMoney = 0;  // Kept for the row, which shows only the skip's price.
  bool _bought = false;
  bool _activated = false;

  KV_FIELDS(GUIGarageBuyInfo, Component, nameText, _time, priceMoney, _progressImg, _setButton, _boostButton);
};

}  // namespace karvoss
