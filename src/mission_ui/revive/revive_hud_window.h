#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUINoVideoAvailable;
class MissionShop;
class UiButton;
class UiImage;
class UiText;

// Offers to bring a wrecked car back: free the first time in a save, after that for premium money or a video,
// against a countdown in real time.
class ReviveHUDWindow : public Component {
 public:
  Callback<bool> closeRevive;  // The decision: true revives.

  void SetRevive(int cost, float needTime);
  void Close(bool enableRevive);
  // Hides it without a decision.
  void StopRevive();
  void CloseByTime() { Close(false); }
  // Hides the animator's node once its present state has played.
  static Routine VideoTintDisable(Ref<Animator> animator);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  bool CanAfford() const;
  void SetFree();
  void SetGold();
  void SetVideo();
  void WatchedVideo(bool success);
  void SetVideoNotAvailable();
  void NoVideos();
  void ShopOpen();
  void ProductBuy();
  void CloseShop();
  void MarkPriceIfTooHigh();

  Ref<UiImage> imgWatchIco;
  Ref<UiButton> goldButton, watchButton, freeButton, btnClose, shopBtn;
  Ref<UiText> goldCount, timeText, moneyText;
  Color disabledColorText, disabledColorPrem;
  Ref<MissionShop> shop;
  Ref<GUINoVideoAvailable> novideo;

  float time = 0;  // Seconds left.
  int reviveCost = 0;
  int lastPrem = 0;  // When the shop was opened.
  bool pauseTimer = false;

  KV_FIELDS(ReviveHUDWindow, Component, imgWatchIco, goldButton, watchButton, freeButton, btnClose, shopBtn,
            goldCount, timeText, moneyText, disabledColorText, disabledColorPrem, shop, novideo, CloseByTime);
};

}  // namespace karvoss
