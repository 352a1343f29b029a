/*
 * Passes requests to the advert network and turns the network's callbacks into events. The
 * component is the listener only while it is enabled. A reward is noted when the network reports
 * it but raised only at the close, and a request that finds no rewarded video is passed on as a
 * need for cross-promotion.
 */
#include "services/adverts/mediation_ads_wrapper.h"

#include "core/save/shop.h"
#include "platform/services/services.h"
#include "platform/storage/service_settings.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

AdNetwork& Network() { return Services::Get<AdNetwork>(); }

}  // namespace

void MediationAdsWrapper::OnEnable() { Network().SetListener(this); }
void MediationAdsWrapper::OnDisable() { Network().SetListener(nullptr); }
void MediationAdsWrapper::OnPause(bool paused) { Network().SetAppPaused(paused); }
void MediationAdsWrapper::RequestInterstitial() { Network().LoadInterstitial(); }
void MediationAdsWrapper::ShowOfferWall() { Network().ShowOfferWall(); }
void MediationAdsWrapper::getOfferwallCredits() { Network().RequestCredits(); }

// Whatever the player answered, the network is told that it has no consent.
Routine MediationAdsWrapper::SetUp() {
  co_await EndOfFrame();
  Network().Init(ServiceSettings::Get("advertKey"));
  Network().SetConsent(false);
  RequestInterstitial();
}

void MediationAdsWrapper::ShowVideo(const std::string& location) {
  Log::Info("A rewarded video is asked for: {}", location);
  if (Network().IsRewardedAvailable()) {
    Network().ShowRewarded();
  } else {
    OnNeedCrosspromo(true);
  }
}

void MediationAdsWrapper::ShowInterstitial() {
  if (Network().IsInterstitialReady()) return Network().ShowInterstitial();
  // This load serves a later request; the present one is answered with false at once.
  RequestInterstitial();
  InterstitialClosed(false);
}

void MediationAdsWrapper::OnRewardedClosed() {
  // Reading the flag also clears it, so one reward cannot count for the next video too.
  if (std::exchange(grantReward_, false)) {
    RewardAccepted();
  } else {
    RewardMissed();
  }
}

void MediationAdsWrapper::OnCredited(const std::map<std::string, std::string>& credits) {
  const auto entry = credits.find("credits");
  // A missing entry or a text that is no number gives no amount, and the shop is left alone.
  const std::optional<int> amount = entry == credits.end() ? std::nullopt : ParseInt(entry->second);
  if (amount) ProgressCokies::shop().AddPremMoney(*amount, "OfferWall", "Fin mission OfferWall");
}

}  // namespace karvoss
