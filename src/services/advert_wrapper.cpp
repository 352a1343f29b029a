/*
 * Decides when adverts may run, asks their sources and reports the outcome. Init has to come
 * before any request, as it creates the two wrappers and connects their events. A request tries
 * cross-promotion first and then mediation, which can hand it back through NeedCrosspromo for a
 * forced attempt. Answers arrive later as events, so the type, place and callbacks of a request
 * are kept in members until then. Sound is paused before a source is asked, and the handlers that
 * end an advert resume it.
 */
#include "services/advert_wrapper.h"

#include "core/app/global_game.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "platform/sound/sound_source.h"
#include "platform/storage/settings.h"
#include "platform/time/clock.h"
#include "services/adverts/cross_promotion.h"
#include "services/adverts/mediation_ads_wrapper.h"
#include "services/adverts/video_allowances.h"
#include "services/analytics_manager.h"
#include "services/windows/gdpr_window.h"
#include "services/windows/gui_advert_window.h"
#include "services/windows/gui_no_video_available.h"

namespace karvoss {
namespace {

constexpr int COUNTSHOWFROMLEVEL = 3;       // Won missions before the first interstitial.
constexpr double TICKSREQUEST = 4;          // Minutes between two interstitials,
constexpr double MINDELAYAFTERREWEARD = 3;  // from a rewarded video to the next one,
constexpr double kDelayAfterStart = 1;      // and from the start to the first.
// Stands beside 0 for refused and 1 for accepted in the saved progress.
constexpr int kConsentNotAnswered = -1;

constexpr const char* INTERSTITIALSHOW = "karvossInterstitialShow";
constexpr const char* KEYGDPRKARVOSS = "karvossGDPR";

// When an interstitial would have had to close for the next to be due in that many minutes.
DateTime DueIn(double minutes) { return Clock::UtcNow().AddMinutes(minutes - TICKSREQUEST); }

}  // namespace

AdvertWrapper::AdvertWrapper() : allowances_(std::make_unique<VideoAllowances>()) {}
// Defined here, where VideoAllowances is a complete type, as unique_ptr needs that to delete it.
AdvertWrapper::~AdvertWrapper() = default;

Ref<AdvertWrapper> AdvertWrapper::instance() { return PersistentInstance<AdvertWrapper>("AdverWrapper"); }

void AdvertWrapper::OnCreate() {
  advertWindow_ = Instantiate(Templates::Load<GUIAdvertWindow>("Logic/LoadSorryGuys"));
  advertWindow_->node->KeepAcrossScenes();
  noVideoPanel_ = Instantiate(Templates::Load("Logic/NoVideoPanel"));
  noVideoPanel_->KeepAcrossScenes();
}

void AdvertWrapper::Init() {
  // Later calls do nothing, so the wrappers are not added twice and their events are not connected
  // twice.
  if (std::exchange(inited_, true)) return;
  InitCrossPromotion();
  InitMediation();
  // Dates the last interstitial 3 minutes back (1 - 4), which leaves one minute of the four to
  // wait.
  loadedAdvertisement_ = DueIn(kDelayAfterStart);
  interstitialShow_ = Settings::GetInt(INTERSTITIALSHOW) == 1;
  useGDPR_ = Settings::GetInt(KEYGDPRKARVOSS) == 1;
  allowances_->Load();

  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  disableInterstitial = progress.disableInterstitial;
  if (progress.GDPRShow == kConsentNotAnswered) {
    Start(CheckConsent());
  } else {
    SetGDPR(progress.GDPRShow == 1);
  }
}

void AdvertWrapper::InitCrossPromotion() {
  crosspromoWrapper_ = node->Add<CrosspromoWrapper>();
  crosspromoWrapper_->Init();
  crosspromoWrapper_->RewardAccept += {this, &AdvertWrapper::RewardAccept};
  crosspromoWrapper_->RewardClosed += {this, &AdvertWrapper::ResumeSound};
  // This event carries no result, so a closed cross-promotion counts as shown; mediation passes
  // its own flag.
  crosspromoWrapper_->InterstitialClosed += {this, [this] { FinishInterstitial(true); }};
}

void AdvertWrapper::InitMediation() {
  mediationWrapper_ = node->Add<MediationAdsWrapper>();
  mediationWrapper_->InitWrapper();
  mediationWrapper_->InterstitialClosed += {this, &AdvertWrapper::FinishInterstitial};
  mediationWrapper_->RewardSkip += {this, &AdvertWrapper::RewardSkip};
  mediationWrapper_->RewardAccepted += {this, &AdvertWrapper::RewardAccept};
  // A missed reward brings back the sound and calls neither callback.
  mediationWrapper_->RewardMissed += {this, &AdvertWrapper::ResumeSound};
  mediationWrapper_->OnNeedCrosspromo += {this, &AdvertWrapper::NeedCrosspromo};
}

void AdvertWrapper::Save() const {
  allowances_->Save();
  Settings::SetInt(INTERSTITIALSHOW, interstitialShow_);
  Settings::SetInt(KEYGDPRKARVOSS, useGDPR_);
}

// Before Init there is nothing but zeros to write.
void AdvertWrapper::OnQuit() {
  if (inited_) Save();
}

// --- Consent

Routine AdvertWrapper::CheckConsent() {
  co_await NextFrame();
  // The flag is stored by Save, so once that has happened the window does not open by itself again
  // in later runs.
  if (!std::exchange(useGDPR_, true)) ShowGDPR();
}

void AdvertWrapper::SetGDPR(bool active) { ProgressCokies::progressGame().GDPRShow = active ? 1 : 0; }
void AdvertWrapper::ShowGDPR() { GDPRWindow::Instance()->ShowWindow(true); }

// --- Rewarded videos

bool AdvertWrapper::CheckRewardVideo(eRewardVideoType type) {
  // Brings the allowances up to date before counting; GetNextAd alone reads the counts as they
  // stand.
  allowances_->RefreshAll();
  return GetNextAd(type);
}

bool AdvertWrapper::GetNextAd(eRewardVideoType type) const { return allowances_->Count(type) > 0; }
void AdvertWrapper::AddBoosterMinutes() { allowances_->AddBoosterMinutes(); }
void AdvertWrapper::RefreshFinishX2() { allowances_->WithdrawDoubleCoins(); }
void AdvertWrapper::Refresh() { allowances_->StartNewDay(); }

void AdvertWrapper::MinusAd(eRewardVideoType type) {
  SetAdvert(type, allowances_->Book(type));
  Save();
}

void AdvertWrapper::SendRequestRewardVideoEvent(eRewardVideoType type, Callback<bool> videoComplete,
                                                Callback<> videoNotExist, std::string location) {
  // Refused before anything is stored or the sound is paused, so there is nothing to undo.
  if (!CheckRewardVideo(type)) return videoNotExist();
  currentType_ = type;
  locationReward_ = std::move(location);
  videoComplete_ = std::move(videoComplete);
  noVideo_ = std::move(videoNotExist);
  SoundListener::SetPaused(true);
  if (GlobalGame::Instance()->isNBO) {
    // Here the reward is given at once, without a video, but is still booked against the
    // allowance.
    RewardAccept();
  } else if (!crosspromoWrapper_->ShowReward()) {
    ShowMediationReward();
  }
}

void AdvertWrapper::ShowMediationReward() { mediationWrapper_->ShowVideo(locationReward_); }

void AdvertWrapper::NeedCrosspromo(bool reward) {
  // The forced calls differ from the plain ones tried first. If they show something, the
  // cross-promotion events finish the request.
  const bool shown =
      reward ? crosspromoWrapper_->ShowRewardForce() : crosspromoWrapper_->ShowInterstitalForce();
  if (shown) return;
  // No source has a video: the caller hears so, rather than waiting for an answer that never comes.
  reward ? VideoIsNotAvailable() : ResumeSound();
}

void AdvertWrapper::VideoIsNotAvailable() {
  ResumeSound();
  Log::Info("No rewarded video can be had for {}", locationReward_);
  // The caller's own answer goes first; the general panel appears when there is no callback or its
  // owner is gone.
  if (noVideo_ && noVideo_.IsOwnerAlive()) return noVideo_();
  NoVideoAvailable::Show();
}

void AdvertWrapper::RewardAccept() {
  ResumeSound();
  // The owner may have been destroyed while the video ran. The allowance is booked even then.
  if (videoComplete_.IsOwnerAlive()) videoComplete_(true);
  // Before the booking, which stores it: with the old date the revives would count as refilled.
  if (currentType_ == eRewardVideoType::Revive) allowances_->NoteRevive();
  MinusAd(currentType_);
  // Dates the last interstitial one minute back (3 - 4), so the next is at least three minutes
  // away. The maximum keeps a longer wait that is already running.
  loadedAdvertisement_ = std::max(loadedAdvertisement_, DueIn(MINDELAYAFTERREWEARD));
}

void AdvertWrapper::RewardSkip() {
  ResumeSound();
  if (videoComplete_.IsOwnerAlive()) videoComplete_(false);
}

void AdvertWrapper::ResumeSound() { SoundListener::SetPaused(false); }

// --- Interstitials

bool AdvertWrapper::IsInterstitialDue() const {
  // An interstitial needs all of this: neither switch set, enough missions won, and four minutes
  // since the stored date.
  return !GlobalGame::Instance()->isNBO && !disableInterstitial &&
         ProgressCokies::levels().CountWonLevels() >= COUNTSHOWFROMLEVEL &&
         (Clock::UtcNow() - loadedAdvertisement_).TotalMinutes() >= TICKSREQUEST;
}

bool AdvertWrapper::RequestInterstitialAd(Callback<> onVideoClosed, Callback<>) {
  // When none is due, the callback is not called; the false result tells the caller to carry on by
  // itself.
  if (!IsInterstitialDue()) return false;
  // Kept until FinishInterstitial runs it, and wrapped so that the viewing is logged even if the
  // caller has gone.
  interstitialComplete_ = {this, [onVideoClosed] {
                             if (onVideoClosed.IsOwnerAlive()) onVideoClosed();
                             AnalyticsManager::Log_Event("Reward Video", "Watch", "Interstitial", -1);
                           }};
  ShowInterstitial();
  return true;
}

void AdvertWrapper::ShowInterstitial() {
  SoundListener::SetPaused(true);
  // Mediation is asked only when cross-promotion shows nothing.
  if (!crosspromoWrapper_->ShowInterstital()) ShowMediationInterstitial();
}

void AdvertWrapper::ShowMediationInterstitial() { mediationWrapper_->ShowInterstitial(); }

void AdvertWrapper::FinishInterstitial(bool showed) {
  ResumeSound();
  // Without a showing, the waiting time is not restarted and the stored callback is not run.
  if (!showed) return;
  loadedAdvertisement_ = Clock::UtcNow();
  interstitialComplete_();
  // True for the first interstitial alone, as the flag is stored by the Save below; that one is
  // followed by the advert window.
  if (!std::exchange(interstitialShow_, true)) {
    advertWindow_->SetActive(true);
    advertWindow_->SetSorryGuys();
  }
  Save();
}

// The window is made in OnCreate, so before that the answer is no.
bool AdvertWrapper::ActiveWindowAdvert() const { return advertWindow_ && advertWindow_->Active(); }
void AdvertWrapper::ShowOfferWall() { mediationWrapper_->ShowOfferWall(); }
void AdvertWrapper::getOfferwallCredits() { mediationWrapper_->getOfferwallCredits(); }

}  // namespace karvoss
