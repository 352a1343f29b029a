/*
 * Runs the title screen: the sound starts and the button is wired at once, but input is enabled
 * only at the end of the frame. A tap then loads the menu or the tutorial while the title sound
 * fades.
 */
#include "core/splash/gui_splash_screen_tap.h"

#include "audio/audio.h"
#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "mission/level/level_builder.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

Routine FadeOutTitleSound() {
  constexpr float kSeconds = 0.5f;
  // The fade lowers the common sound volume, so the old value is kept: from 0.8, it is at 0.4
  // after a quarter of a second.
  const float volume = Audio::soundVolume();
  for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::UnscaledDelta()) {
    Audio::SetSoundVolume(Lerp(volume, 0.f, elapsed / kSeconds));
    co_await EndOfFrame();
  }
  // Stopped before the volume is restored, or the title sound would be heard at full strength
  // again.
  MusicManager::StopPreloaderSound();
  Audio::SetSoundVolume(volume);
}

}  // namespace

KV_REGISTER(GUISplashScreenTap);

void GUISplashScreenTap::OnStart() {
  MusicManager::SoundVolume();
  MusicManager::SoundPreloader();
  tapButton->node->SetActive(true);
  tapButton->onClick.Clear();
  tapButton->onClick += {this, &GUISplashScreenTap::OnTap};
  Start(AcceptTaps());
}

Routine GUISplashScreenTap::AcceptTaps() {
  co_await EndOfFrame();
  _eventSystem->SetActive(true);
  tapButton->interactable = true;
}

void GUISplashScreenTap::OnTap() {
  if (ProgressCokies::progressGame().TutorialPassed) {
    MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, false);
  } else {
    MANLevelBuilder::LoadTutorial();
    ProgressCokies::progressGame().showPoliticks = true;
  }
  // Started on the manager, so that the fade does not hang on this screen while its scene is being
  // replaced.
  MANGameManager::instance()->Start(FadeOutTitleSound());
}

}  // namespace karvoss
