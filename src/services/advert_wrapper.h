#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/time/date_time.h"

namespace karvoss {

class CrosspromoWrapper;
class GUIAdvertWindow;
class MediationAdsWrapper;
class VideoAllowances;

// The one authority on adverts: what may be shown now, and the showing. The screen that asks for a video
// grants its reward.
class AdvertWrapper : public Component {
 public:
  KV_NESTED_ENUM(eRewardVideoType, Revive, Chest, Reward, Booster, SkipBoss, RewardGold, FinishX2Video, Test);

  // Raised when a video has been booked, with how many of its kind are left.
  Event<eRewardVideoType, int> SetAdvert;
  bool disableInterstitial = false;

  AdvertWrapper();
  ~AdvertWrapper() override;

  static Ref<AdvertWrapper> instance();
  // A second call does nothing.
  void Init();

  // Refreshes every allowance first.
  bool CheckRewardVideo(eRewardVideoType type);
  // Refreshes nothing.
  bool GetNextAd(eRewardVideoType type) const;
  // `videoComplete(true)` runs before the video is booked, and with false when it could not be shown. A
  // skipped video calls nothing. `videoNotExist` runs at once when the allowance is used up or no source has
  // a video; without it the plain no-video panel answers.
  void SendRequestRewardVideoEvent(eRewardVideoType type, Callback<bool> videoComplete,
                                   Callback<> videoNotExist, std::string location);
  // False when no interstitial is due. `onVideoNotAvailable` is never called.
  bool RequestInterstitialAd(Callback<> onVideoClosed = {}, Callback<> onVideoNotAvailable = {});
  // Books one watched video.
  void MinusAd(eRewardVideoType type);

  // Starts the wait for the next free booster.
  void AddBoosterMinutes();
  // Withdraws a pending offer of doubled coins.
  void RefreshFinishX2();
  // Starts the day's allowances afresh.
  void Refresh();
  VideoAllowances& Allowances() { return *allowances_; }

  void SetGDPR(bool active);
  void ShowGDPR();
  bool ActiveWindowAdvert() const;

  // These go straight to a source of adverts, past the policy.
  void ShowInterstitial();
  void ShowMediationInterstitial();
  void ShowMediationReward();
  void ShowMediationRewardAlt() { ShowMediationReward(); }
  void NeedCrosspromo(bool reward);
  void ShowOfferWall();
  void getOfferwallCredits();

  void OnCreate() override;
  void OnQuit() override;

 private:
  void InitCrossPromotion();
  void InitMediation();
  Routine CheckConsent();
  bool IsInterstitialDue() const;
  void RewardAccept();
  void RewardSkip();
  void VideoIsNotAvailable();
  void ResumeSound();
  void FinishInterstitial(bool showed);
  void Save() const;

  std::unique_ptr<VideoAllowances> allowances_;
  DateTime loadedAdvertisement_;   // When the last interstitial counts as having closed, in UTC.
  bool interstitialShow_ = false;  // One has been shown on this device.
  bool useGDPR_ = false;           // The consent question has been put on this device.
  bool inited_ = false;

  eRewardVideoType currentType_ = eRewardVideoType::Revive;
  std::string locationReward_;
  Callback<bool> videoComplete_;
  Callback<> noVideo_;
  // Set from the first request on, and then run after every interstitial.
  Callback<> interstitialComplete_;

  Ref<GUIAdvertWindow> advertWindow_;
  Ref<Node> noVideoPanel_;
  Ref<MediationAdsWrapper> mediationWrapper_;
  Ref<CrosspromoWrapper> crosspromoWrapper_;
};

}  // namespace karvoss
