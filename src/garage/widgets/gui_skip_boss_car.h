#pragma once

#include "platform/scene/component.h"
#include "services/advert_wrapper.h"

namespace karvoss {

class LocalizedText;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

// The cooldown of a special car, and two ways to shorten it: premium money or a video.
class GUISkipBossCar : public Component {
 public:
  Event<int> OnSkipCar;  // With the present price.

  // Shows the panel if that car is cooling down, and says whether it is.
  bool Init(int idCar);
  void SetActive(bool active) const { node->SetActive(active); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void WatchVideo();
  void OnVideoWatched(bool complete);
  void OnVideoBooked(AdvertWrapper::eRewardVideoType type, int left);
  void SetVideoOnOffer(bool onOffer) const;

  Ref<UiImage> _progressBar;
  Ref<UiText> _priceSkip;
  Ref<UiText> _timer;
  Ref<UiButton> btnSkip;
  Ref<UiButton> btnWatch;
  Ref<UiGroup> _canvasGroup;  // Of the video button.
  Ref<UiText> _skipText;
  Ref<LocalizedText> _localized;  // The video button's caption, with "*" for the minutes.
  int _skipTime = 30;             // Minutes that a video takes off.

  int _idCar = 0;
  int _price = 0;

  KV_FIELDS(GUISkipBossCar, Component, _progressBar, _priceSkip, _timer, btnSkip, btnWatch, _canvasGroup,
            _skipText, _localized, _skipTime);
};

}  // namespace karvoss
