/*
 * Opens a card in place of an advert and turns its closing into listener events. The events go
 * through Tell, which queues them with Services::Reply, so the listener hears them in a later
 * frame.
 */
#include "platform/services/local/placeholder_adverts.h"

#include "platform/services/local/service_screen.h"
#include "platform/services/services.h"
#include "platform/storage/service_settings.h"

namespace karvoss {

void PlaceholderAdverts::Init(const std::string&) {
  videos_ = ServiceSettings::Get("advertVideos") != "none";
}

void PlaceholderAdverts::ShowRewarded() {
  const Ref<ServiceScreen> card = ServiceScreen::Open("Services/VideoCard");
  if (!card) return Tell(&Listener::OnRewardedShowFailed);
  // A card whose time ran out queues the reward before the close; one closed early queues only the
  // close.
  card->onClosed = {this, [this](bool ranOut) {
                      if (ranOut) Tell(&Listener::OnRewarded);
                      Tell(&Listener::OnRewardedClosed);
                    }};
}

void PlaceholderAdverts::ShowInterstitial() {
  const Ref<ServiceScreen> card = ServiceScreen::Open("Services/InterstitialCard");
  if (!card) return Tell(&Listener::OnInterstitialLoadFailed);
  card->onClosed = {this, [this](bool) { Tell(&Listener::OnInterstitialClosed); }};
}

void PlaceholderAdverts::ShowOfferWall() { ServiceScreen::Open("Services/OfferWallCard"); }

void PlaceholderAdverts::Tell(void (Listener::*event)()) {
  Services::Reply([this, event] {
    // The listener is looked up on delivery, so one set since the request gets the event.
    if (listener_) (listener_->*event)();
  });
}

}  // namespace karvoss
