#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class UiButton;
class UiText;

// The hub's offer of premium money, coins or fuel for a video. Its pages: choose, take, no video.
class GUIRewardVideoWindow : public Component {
 public:
  struct WindowItem {
    Ref<Node> window;  // On the take page.
    Ref<Node> panel;   // On the choose page.
    Ref<UiText> textWindow;
    Ref<UiText> textPanel;

    KV_RECORD(WindowItem, window, panel, textWindow, textPanel);
  };

  WindowItem goldItem, coinItem, fuelItem;
  Callback<> OnClose;  // Runs whenever the window is hidden.
  Ref<UiButton> selectButtonGold, selectButtonCoins, selectButtonFuel;
  Ref<Node> imgIcoWhatchGold, imgIcoWhatchCoins, imgIcoWhatchFuel;
  Ref<UiButton> takeButton, noVideoButton, closeButton, closeNoVideoBtn;
  Ref<UiButton> closeButtonTab;  // Everything around the window.
  Ref<Node> videoConfirm, takeReward, noVideo;
  Ref<Node> title;

  void Show(Callback<> onClose);

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  KV_NESTED_ENUM(Reward, Gold, Coins, Fuel);
  using Step = void (GUIRewardVideoWindow::*)();

  void SetText();
  void TurnTo(Ref<Node> page, Step onBack, Step onTapOutside);
  void WatchVideo(Reward key);
  void VideoSucces(bool watched);
  void VideoDisable();
  void TakeReward();
  void Close() { node->SetActive(false); }

  Reward selectKey_ = Reward::Coins;
  BackKeyEntry backEntry_;

  KV_FIELDS(GUIRewardVideoWindow, Component, goldItem, coinItem, fuelItem, selectButtonGold,
            selectButtonCoins, selectButtonFuel, imgIcoWhatchGold, imgIcoWhatchCoins, imgIcoWhatchFuel,
            takeButton, noVideoButton, closeButton, closeNoVideoBtn, closeButtonTab, videoConfirm, takeReward,
            noVideo, title);
};

}  // namespace karvoss
