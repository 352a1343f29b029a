/*
 * Shows how long a car must still cool down and offers to shorten the wait. Init picks the car and
 * shows the panel, and OnFrame works out the bar, price and clock anew from the saved end time,
 * hiding the panel once that has passed. A watched video only moves the end time, so the next
 * frame picks up the change.
 */
#include "garage/widgets/gui_skip_boss_car.h"

#include "core/app/global_game.h"
#include "garage/cars.h"
#include "garage/widgets/showing.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr auto kVideo = AdvertWrapper::eRewardVideoType::SkipBoss;
constexpr float kDimmed = 0.5f;

}  // namespace

KV_REGISTER(GUISkipBossCar);

bool GUISkipBossCar::Init(int idCar) {
  const bool isCoolingDown = SavedCar(idCar).timeNextPlay > Clock::UtcNow();
  if (isCoolingDown) {
    // Set before the panel is shown, since OnFrame looks the car up by it.
    _idCar = idCar;
    SetVideoOnOffer(AdvertWrapper::instance()->CheckRewardVideo(kVideo));
  }
  SetActive(isCoolingDown);
  return isCoolingDown;
}

void GUISkipBossCar::OnCreate() {
  for (const Ref<UiButton>& button : {btnSkip, btnWatch}) SetShown(button, !GlobalGame::Instance()->isNBO);
  // Sends the price that OnFrame worked out last, which is the one on display.
  btnSkip->onClick += {this, [this] { OnSkipCar(_price); }};
  btnWatch->onClick += {this, &GUISkipBossCar::WatchVideo};
}

void GUISkipBossCar::OnEnable() {
  AdvertWrapper::instance()->SetAdvert += {this, &GUISkipBossCar::OnVideoBooked};
}
void GUISkipBossCar::OnDisable() {
  AdvertWrapper::instance()->SetAdvert -= {this, &GUISkipBossCar::OnVideoBooked};
}

void GUISkipBossCar::OnFrame() {
  const float seconds = SecondsUntil(SavedCar(_idCar).timeNextPlay);
  if (seconds < 0) return SetActive(false);

  const CarUpgreding& config = CarConfig(_idCar);
  const float minutes = seconds / 60;
  _progressBar->SetFill(1 - minutes / config.TimeReload);
  // The price falls in step with the wait: at 120 for 60 minutes, 15 minutes left cost 120 - 2 *
  // 45 = 30. Rounding up keeps a price from reaching zero while time remains.
  _price = CeilToInt(config.PriceSkip - config.PriceSkip / config.TimeReload * (config.TimeReload - minutes));
  _priceSkip->SetNumber(_price);
  const int whole = TruncateToInt(seconds);
  // 3725 seconds read 01:02:05.
  _timer->text = fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
  _localized->FillIn(_skipTime);
}

void GUISkipBossCar::WatchVideo() {
  AdvertWrapper::instance()->SendRequestRewardVideoEvent(kVideo, {this, &GUISkipBossCar::OnVideoWatched}, {},
                                                         fmt::format("Skip timer boosCar {}", _idCar));
}

void GUISkipBossCar::OnVideoWatched(bool complete) {
  if (!complete) return;
  DateTime& end = SavedCar(_idCar).timeNextPlay;
  // The end may land in the past; OnFrame then closes the panel.
  end = end.AddMinutes(-_skipTime);
  SetVideoOnOffer(AdvertWrapper::instance()->CheckRewardVideo(kVideo));
}

void GUISkipBossCar::OnVideoBooked(AdvertWrapper::eRewardVideoType type, int left) {
  // Only takes the offer away, when the last video of this kind is used up. Init and
  // OnVideoWatched can bring it back.
  if (type == kVideo && left == 0) SetVideoOnOffer(false);
}

void GUISkipBossCar::SetVideoOnOffer(bool onOffer) const {
  btnWatch->interactable = onOffer;
  _canvasGroup->alpha = onOffer ? 1 : kDimmed;
}

}  // namespace karvoss
