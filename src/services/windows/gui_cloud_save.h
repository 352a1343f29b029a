#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiText;

// Offers to replace the local progress by a richer cloud copy, and asks a second time before it does.
class GUICloudSave : public Component {
 public:
  Callback<> OnClose;  // Runs whenever the window is hidden.
  Ref<UiButton> btnYes, btnNo;
  Ref<UiText> coinsNumber;  // Shows premium money.
  Ref<UiText> levelNumber;
  Ref<Node> window1, window2;

  // Once the offer has been made, cloud writes may go on.
  void Show();
  void ClickedOK();
  void ClickedNO();

  void OnStart() override;
  void OnDisable() override;

 private:
  void SetConfirming(bool confirming);

  bool confirming_ = false;

  KV_FIELDS(GUICloudSave, Component, btnYes, btnNo, coinsNumber, levelNumber, window1, window2);
};

}  // namespace karvoss
