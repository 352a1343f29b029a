/*
 * Plays the sounds of the menus, map and saloon, and sees that one tap gives one click. Loops and
 * music that need stopping later are kept as file-level handles, shared by the matching start and
 * stop operations. Some starts ask whether the handle is still playing, others whether it is null,
 * and that choice decides when a sound may begin again. The click logic keeps no state here: it
 * asks the actions whether they started in this frame.
 */
#include "audio/music_manager.h"

#include <array>

#include "audio/components/button_sounds.h"
#include "audio/vocabulary/cues.h"

namespace karvoss {
namespace {

using namespace cues;

AudioAction* preloaderSound = nullptr;
AudioAction* transition = nullptr;
AudioAction* guiAudio = nullptr;
AudioAction* crossFire = nullptr;
AudioAction* mapBackMusic = nullptr;
AudioAction* MarkerPlayMap = nullptr;
AudioAction* SaloonNoise = nullptr;
AudioAction* backSaloon = nullptr;
AudioAction* DialText = nullptr;
KV_RESETS(preloaderSound, transition, guiAudio, crossFire, mapBackMusic, MarkerPlayMap, SaloonNoise,
          backSaloon, DialText);

// A click must have started in this frame and still be playing. One that SilenceClickOfThisFrame
// has stopped therefore no longer counts.
bool ClickedThisFrame() {
  return std::ranges::any_of(std::array{Action::OnButtonClick, Action::OnButtonClickBack}, [](Action action) {
    const AudioAction* click = Audio::GetAction(action);
    return click && click->WasStartedThisFrame() && click->isPlaying();
  });
}

}  // namespace

void MusicManager::SoundPreloader() { preloaderSound = Loop(Action::SoundPreloader); }
void MusicManager::StopPreloaderSound() { Stop(preloaderSound); }
// A tap clicks once, also when a button's own sound or several of its handlers answer it.
void MusicManager::SetButtonMusic() {
  if (ButtonSound::SoundedThisFrame() || ClickedThisFrame()) return;
  Play(Action::OnButtonClick);
}

void MusicManager::SilenceClickOfThisFrame() {
  // A click from an earlier frame rings out, and the back button's click is not touched.
  if (AudioAction* click = Audio::GetAction(Action::OnButtonClick); click && click->WasStartedThisFrame())
    click->Stop();
}

void MusicManager::SetButtonBackMusic() { Play(Action::OnButtonClickBack); }
void MusicManager::SeIsClickButtonPlus(bool value) {
  Play(value ? Action::OnBayClickPlus : Action::OnBayClickMinus);
}

void MusicManager::SetTransitionWindow() {
  // Windows that open together share one sound. SetFlyCard plays the same action without this
  // check, so cards flying in quick succession each ask for it.
  if (!IsPlaying(transition)) transition = Play(Action::OnTransitionWindow);
}

void MusicManager::SetFlyCard() { Play(Action::OnTransitionWindow); }
void MusicManager::CameraClick() { Play(Action::SoundCamera); }

void MusicManager::SetInterfaceMusic() {
  // Has to come before the loop starts, or it would stop that too. It also ends service routines
  // and clears the warning and pause flags.
  StopAllMusic();
  guiAudio = Loop(Action::InterfaceMusic);
}

void MusicManager::OnFireCrossmenu() { crossFire = Loop(Action::OnFire); }

// Ends the interface music along with the fire. The fire's handle is forgotten only if it was
// still playing; OnFireCrossmenu overwrites it in either case.
void MusicManager::OnDisableFireCrossmenu() {
  if (IsPlaying(crossFire)) StopAndForget(crossFire);
  Stop(guiAudio);
}

void MusicManager::StopGui() {
  if (Audio::isBackgroundMusicPlaying()) Audio::StopBackgroundMusic();
}

void MusicManager::OnOpenMap() { Play(Action::OnMapEnter); }
void MusicManager::MapBackMusic() { mapBackMusic = Loop(Action::MapMusic); }
void MusicManager::StopMapBackMusic() { Stop(mapBackMusic); }

void MusicManager::SetPlayMarkerInMap() {
  // Tests for playing rather than for null, so the loop can start again after something else, such
  // as StopAllMusic, has ended it.
  if (!IsPlaying(MarkerPlayMap)) MarkerPlayMap = Loop(Action::OnMarkerMap);
}

void MusicManager::OnDeactiveMarkerMap() {
  if (IsPlaying(MarkerPlayMap)) Stop(MarkerPlayMap);
}

void MusicManager::StartButtonMap() { Play(Action::SoundStartButton); }
void MusicManager::OnSaloonOpenDoor() { Play(Action::OnSaloonEnter); }
void MusicManager::SetNoiseSaloon() { SaloonNoise = Loop(Action::OnNoiseSaloon); }
void MusicManager::SaloonMusicBack() { backSaloon = Play(Action::SaloonMusic); }

void MusicManager::SetStopSaloonMusic() {
  if (IsPlaying(backSaloon)) Stop(backSaloon);
}

// Silences the whole saloon, music included, whereas SetStopSaloonMusic leaves the noise running.
void MusicManager::SetDisableSaloonNoise() {
  Stop(SaloonNoise);
  SetStopSaloonMusic();
}

void MusicManager::TextSaloonDial() {
  // Tests the handle and not whether it plays, so the sound starts once per text: even after it
  // has run out, only StopTextDial allows another.
  if (!DialText) DialText = Play(Action::SoundTextDial);
}

void MusicManager::StopTextDial() { StopAndForget(DialText); }
void MusicManager::SoundRewardInSaloon() { Play(Action::SoundRewardInSaloon); }
void MusicManager::OnGarageEnter() { Play(Action::OnGarageEnter); }

}  // namespace karvoss
