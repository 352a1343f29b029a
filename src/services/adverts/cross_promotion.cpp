/*
 * Shows promotional videos through one persistent component that counts turns and drives the
 * player, and a wrapper that points the component's callbacks at its own events before each
 * request. An ordinary request passes the turn count and then the readiness test, while a forced
 * one skips the count. Reward and interstitial requests share that one count. Init has to come
 * first, because it connects the player's reports to the component.
 */
#include "services/adverts/cross_promotion.h"

#include "core/remote/configuration_service.h"
#include "platform/scene/search.h"
#include "platform/services/promo_player.h"
#include "platform/services/services.h"

namespace karvoss {
namespace {

constexpr const char* LINKID = "/admin/project/getconfig/11/46/settings.json";
constexpr const char* KVPERCENTS = "/admin/project/getconfig/11/56/settings.json";
constexpr float kReloadDelay = 1;  // Seconds.

PromoPlayer& Player() { return Services::Get<PromoPlayer>(); }

}  // namespace

Ref<PluginAndoidCrossPromo> PluginAndoidCrossPromo::Instance() {
  return PersistentInstance<PluginAndoidCrossPromo>("_Cross");
}

void PluginAndoidCrossPromo::Init(const std::string& IDVideo, const std::string& IDPercent) {
  Player().onReward = Callback<>(this, &PluginAndoidCrossPromo::InvokeRewardSuccess);
  Player().onClose = Callback<>(this, &PluginAndoidCrossPromo::InvokeCloseCross);
  Player().Init(IDVideo, IDPercent);
}

// A turn is spent also when no video is ready for it.
bool PluginAndoidCrossPromo::TakeTurn() {
  // With a rate of 3, a turn sets the count to 0, the next three requests raise it to 3, and the
  // fourth gets the turn again.
  const bool due = currentshowRate_ >= Player().ShowRate();
  currentshowRate_ = due ? 0 : currentshowRate_ + 1;
  return due;
}

bool PluginAndoidCrossPromo::Show(bool interstitial) {
  if (!Player().IsReady()) return false;
  Player().SetInterstitial(interstitial);
  Player().Show();
  return true;
}

void PluginAndoidCrossPromo::InvokeCloseCross() {
  // The handler hears of the close first; the next video is loaded only after the delay.
  CloseCross();
  Start(Reload());
}

Routine PluginAndoidCrossPromo::Reload() {
  co_await RealSeconds(kReloadDelay);
  Player().Load();
}

void CrosspromoWrapper::Init() {
  PluginAndoidCrossPromo::Instance()->Init(ConfigurationAddress(LINKID), ConfigurationAddress(KVPERCENTS));
}

// The player reports the close of both kinds alike, so each request puts its own handler in place.
Ref<PluginAndoidCrossPromo> CrosspromoWrapper::ForReward() {
  const Ref<PluginAndoidCrossPromo> plugin = PluginAndoidCrossPromo::Instance();
  plugin->RewardSuccess = {this, RewardAccept};
  plugin->CloseCross = {this, RewardClosed};
  return plugin;
}

Ref<PluginAndoidCrossPromo> CrosspromoWrapper::ForInterstitial() {
  const Ref<PluginAndoidCrossPromo> plugin = PluginAndoidCrossPromo::Instance();
  plugin->CloseCross = {this, InterstitialClosed};
  return plugin;
}

}  // namespace karvoss
