#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "services/advert_wrapper.h"

namespace karvoss {

class Animator;
class GUIDailyRewards;
class LocalizedText;
class UiButton;
class UiText;

// The wait between two boxes: locks the yard's chest, and owns the window that counts down and sells the rest
// of the wait. It stands on a node that stays shown, apart from that window.
class GUITimerOpenNextBox : public Component {
 public:
  static constexpr int TIMERSOPENSILEVRBOX = 2;  // Hours.
  static constexpr int TIMEROPENGOLDBOX = 3;     // Hours.
  static constexpr int PRICEFOR2HOURS = 16;      // Premium money.

  // Starts the wait for the next box, after one was taken.
  static void AddHours();

  // Opens the window; false when it is open already. `close` runs when it closes.
  bool Init(Callback<> close);
  void OnClose();

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  // Hours from one box to the next.
  static int WholeWait();
  void MarkBoxes() const;
  void FollowLock() const;
  void CountDown();
  void OfferVideo() const;
  void SkipTimer();
  void onVideoComplete(bool success);
  void onVideoNotAvailable();
  void NoAdvert(AdvertWrapper::eRewardVideoType type, int count);
  void BuyBox();
  Routine AnimatorEffect();
  void OpenBox();
  Routine OpenChest();
  void ChestClosed();

  Ref<UiText> timer;
  Ref<UiText> timeEnd;             // Optional: the time until midnight, on a row of its own.
  Ref<LocalizedText> clockBehind;  // Shown instead of the countdown while the device's clock is behind.
  std::vector<Ref<Node>> countdown;
  Ref<UiText> PriceOpenBox;
  float timeSkip = 30;  // Minutes that one video takes off.
  Ref<UiButton> btnClose;
  Ref<UiButton> btnCloseTab;
  Ref<UiButton> skipReward;
  Ref<UiButton> openBox;
  Ref<UiButton> buyBoxBtn;
  Ref<LocalizedText> localizedSkip;
  Ref<GUIDailyRewards> rewards;
  Ref<Animator> openChest;  // Of the yard's chest.
  Ref<Node> _gameObject;    // The window.
  Ref<Node> connectFail;
  std::vector<Ref<Node>> animationOpenBox;  // One marker for each box of the day.
  Ref<Animator> animatorSkipTime;

  Ref<AdvertWrapper> adverts_;
  Callback<> onClose;
  bool isInit = false;  // The window is open.
  bool isOpen = false;  // A box is being opened.
  int _currentPrice = 0;

  KV_FIELDS(GUITimerOpenNextBox, Component, timer, timeEnd, clockBehind, countdown, PriceOpenBox, timeSkip,
            btnClose, btnCloseTab, skipReward, openBox, buyBoxBtn, localizedSkip, rewards, openChest,
            _gameObject, connectFail, animationOpenBox, animatorSkipTime);
};

}  // namespace karvoss
