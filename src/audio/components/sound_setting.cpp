/*
 * Keeps the sliders, the saved volumes and the live audio volumes in step while the component is
 * enabled. Values flow from the save into the sliders once, on enabling, and after that only
 * outward from the sliders: OnFrame spots a slider that differs from the last applied value and
 * ApplySliders passes it on. The mute buttons also work by moving a slider. Writing the save is a
 * separate, rarer step that goes through Keep.
 */
#include "audio/components/sound_setting.h"

#include "audio/audio.h"
#include "core/save/progress_game.h"
#include "platform/app/application.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_slider.h"

namespace karvoss {

KV_REGISTER(SoundSetting);

void SoundSetting::OnEnable() {
  // Remembered as already applied, so OnFrame has nothing to do until a slider moves away from
  // them.
  lastSound_ = ProgressCokies::progressGame().soundVolume;
  lastMusic_ = ProgressCokies::progressGame().musicVolume;
  soundSlider->SetValue(lastSound_);
  musicSlider->SetValue(lastMusic_);
  if (SoundButton) SoundButton->onClick += {this, &SoundSetting::ClickHandlerSoundOff};
  if (MussicButton) MussicButton->onClick += {this, &SoundSetting::ClickHandlerMusicOff};
  // A slider is kept once it is let go, not at every step of its way.
  for (const Ref<UiSlider>& slider : {soundSlider, musicSlider})
    slider->onLetGo += {this, [this](float) { Keep(); }};
}

void SoundSetting::OnFrame() {
  if (soundSlider->Value() != lastSound_ || musicSlider->Value() != lastMusic_) ApplySliders();
}

void SoundSetting::OnDisable() {
  // By then the save has been written, and may be gone.
  if (!Application::IsQuitting()) Keep();
  // If handlers piled up over repeated enabling, one click would mute and at once unmute. Clear
  // empties the button's whole list, while the sliders lose only this component's handlers.
  if (SoundButton) SoundButton->onClick.Clear();
  if (MussicButton) MussicButton->onClick.Clear();
  for (const Ref<UiSlider>& slider : {soundSlider, musicSlider}) slider->onLetGo.RemoveOwnedBy(this);
}

void SoundSetting::Keep() {
  // Applied before the commit, so that a movement OnFrame has not yet seen is saved too.
  ApplySliders();
  ProgressCokies::Commit();
}

void SoundSetting::ClickHandlerSoundOff() {
  ToggleMute(*soundSlider, ProgressCokies::progressGame().lastSoundVolume);
}
void SoundSetting::ClickHandlerMusicOff() {
  ToggleMute(*musicSlider, ProgressCokies::progressGame().lastMusicVolume);
}

// With the slider at 0.7, the first click stores 0.7 and moves it to 0; the next finds 0 and
// returns it to 0.7. A slider dragged to 0 by hand counts as muted, and the button then restores
// the last volume stored by a click.
void SoundSetting::ToggleMute(UiSlider& slider, float& beforeMuting) {
  const bool mute = slider.Value() > 0;
  if (mute) beforeMuting = slider.Value();
  slider.SetValue(mute ? 0 : beforeMuting);
  Keep();
}

void SoundSetting::ApplySliders() {
  ProgressCokies::progressGame().soundVolume = lastSound_ = soundSlider->Value();
  ProgressCokies::progressGame().musicVolume = lastMusic_ = musicSlider->Value();
  Audio::SetSoundVolume(lastSound_);
  Audio::SetMusicVolume(lastMusic_);
}

}  // namespace karvoss
