/*
 * Ramps the music volume step by step through OverTime, taking the saved volume as the goal of a
 * fade-in and as the level to restore.
 */
#include "mission/managers/music.h"

#include "audio/music_manager.h"
#include "core/save/progress_game.h"

namespace karvoss {

void RestoreMusicVolume() { Audio::SetMusicVolume(ProgressCokies::progressGame().musicVolume); }

Routine FadeMusicIn(float seconds, Pace pace) {
  return OverTime(seconds, pace, [](float share) {
    Audio::SetMusicVolume(share * ProgressCokies::progressGame().musicVolume);
  });
}

Routine FadeMusicOut(float seconds, Pace pace) {
  // The starting volume is captured once, since each step of the fade overwrites the current one.
  return OverTime(seconds, pace, [from = Audio::musicVolume()](float share) {
    Audio::SetMusicVolume(Lerp(from, 0, share));
  });
}

Routine LetMusicDie() {
  constexpr float kSeconds = 2;
  co_await FadeMusicOut(kSeconds, Pace::Real);
  co_await Seconds(kSeconds);
  MusicManager::StopAllMusic();
  // Restored after the stop, or the dying music would be heard again at full volume.
  RestoreMusicVolume();
}

}  // namespace karvoss
