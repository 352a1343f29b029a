#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiSlider;

// The volume sliders and mute buttons of the settings screen. They set the sound service and the save at
// once, and have the save written when a slider is let go or a button pressed.
class SoundSetting : public Component {
 public:
  Ref<UiSlider> soundSlider, musicSlider;
  Ref<UiButton> SoundButton, MussicButton;  // Either may be missing.

  void ClickHandlerSoundOff();
  void ClickHandlerMusicOff();

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ToggleMute(UiSlider& slider, float& beforeMuting);
  void ApplySliders();
  // Applies the sliders and has the save written.
  void Keep();

  float lastSound_ = 0;
  float lastMusic_ = 0;

  KV_FIELDS(SoundSetting, Component, soundSlider, musicSlider, SoundButton, MussicButton);
};

}  // namespace karvoss
