// Videos of the maker's other games, which take every so many turns from the advert network.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// The way to the player of those videos. Each show gives false when nothing is shown.
class PluginAndoidCrossPromo : public Component {
 public:
  Callback<> CloseCross;
  Callback<> RewardSuccess;

  static Ref<PluginAndoidCrossPromo> Instance();

  void Init(const std::string& IDVideo, const std::string& IDPercent);
  bool ShowRewardShowRate() { return TakeTurn() && ShowRewardForce(); }
  bool ShowInterShowRate() { return TakeTurn() && ShowInterForce(); }
  bool ShowRewardForce() { return Show(false); }
  bool ShowInterForce() { return Show(true); }

 private:
  bool TakeTurn();
  bool Show(bool interstitial);
  void InvokeCloseCross();
  void InvokeRewardSuccess() { RewardSuccess(); }
  Routine Reload();

  // Requests since the last turn. It starts high, so that the first request of a run has one.
  int currentshowRate_ = 10000;
};

// What AdvertWrapper asks. Each show gives false when nothing is shown.
class CrosspromoWrapper : public Component {
 public:
  Event<> RewardAccept;
  // With or without its reward.
  Event<> RewardClosed;
  Event<> InterstitialClosed;

  void Init();
  bool ShowReward() { return ForReward()->ShowRewardShowRate(); }
  bool ShowInterstital() { return ForInterstitial()->ShowInterShowRate(); }
  bool ShowRewardForce() { return ForReward()->ShowRewardForce(); }
  bool ShowInterstitalForce() { return ForInterstitial()->ShowInterForce(); }

 private:
  Ref<PluginAndoidCrossPromo> ForReward();
  Ref<PluginAndoidCrossPromo> ForInterstitial();
};

}  // namespace karvoss
