#pragma once

#include "platform/scene/component.h"
#include "platform/services/ad_network.h"

namespace karvoss {

// Talks to the advert network, and turns its events into results.
class MediationAdsWrapper : public Component, private AdNetwork::Listener {
 public:
  // With whether one was shown.
  Event<bool> InterstitialClosed;
  Event<> RewardAccepted;
  // The video was closed before its reward.
  Event<> RewardMissed;
  // The video could not be shown.
  Event<> RewardSkip;
  // The network has no rewarded video.
  Event<bool> OnNeedCrosspromo;

  void InitWrapper() { Start(SetUp()); }
  void ShowVideo(const std::string& location);
  void ShowInterstitial();
  void RequestInterstitial();
  void ShowOfferWall();
  void getOfferwallCredits();

  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;

 private:
  Routine SetUp();

  void OnRewarded() override { grantReward_ = true; }
  void OnRewardedClosed() override;
  void OnRewardedShowFailed() override { RewardSkip(); }
  void OnInterstitialClosed() override { InterstitialClosed(true); }
  void OnInterstitialLoadFailed() override { InterstitialClosed(false); }
  void OnCredited(const std::map<std::string, std::string>& credits) override;

  bool grantReward_ = false;
};

}  // namespace karvoss
