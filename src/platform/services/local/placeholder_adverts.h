#pragma once

#include "platform/services/ad_network.h"

namespace karvoss {

// Shows a card that says it is no advert, for a few seconds. Its offer wall is empty and credits nothing.
// With "advertVideos": "none" in the service settings it has no rewarded video to show.
class PlaceholderAdverts : public AdNetwork {
 public:
  // There is no network to tell.
  void Init(const std::string&) override;
  void SetConsent(bool) override {}
  void SetAppPaused(bool) override {}
  void LoadInterstitial() override {}
  void RequestCredits() override {}

  bool IsRewardedAvailable() const override { return videos_; }
  bool IsInterstitialReady() const override { return true; }
  void ShowRewarded() override;
  void ShowInterstitial() override;
  void ShowOfferWall() override;

 private:
  void Tell(void (Listener::*event)());

  bool videos_ = true;
};

}  // namespace karvoss
