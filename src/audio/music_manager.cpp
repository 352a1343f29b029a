// The sounds of a mission, and the control of all sound. Those of the menus are in vocabulary/.

#include "audio/music_manager.h"

#include "audio/audio_manager.h"
#include "audio/vocabulary/cues.h"
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"

namespace karvoss {
namespace {

using namespace cues;

constexpr const char* TALKBIKE = "TalkBike";
constexpr float kTalkPause = 3;  // Seconds of game time.
// In world units. The listener is about this near to the track.
constexpr float kNear = 10;
// Outer radii, passed together with kNear as the inner one; a shot's is ten times that of nitro.
constexpr float kNitroRange = 50;
constexpr float kTalkRange = 100;
constexpr float kShotRange = 500;

// The first three belong to the flags time, hp and fuel. The flag, not the handle, decides whether
// a warning may start, so a handle may outlast its loop.
AudioAction* timeAudio = nullptr;
AudioAction* hpAudio = nullptr;
AudioAction* fuelAudio = nullptr;
AudioAction* kamikadzeTask = nullptr;
KV_RESETS(timeAudio, hpAudio, fuelAudio, kamikadzeTask);

// Keeps one kind of enemy quiet for a while after a line. The pause is a routine of the sound service, so
// whatever stops those also ends it.
class TalkGuard {
 public:
  // Success also starts the pause, so call it only when the line will be played at once. Without a
  // service nothing could time the pause, and the answer is no.
  bool TryToTalk() {
    const Ref<AudioManager> service = AudioManager::instance();
    if (!service || pause_.IsRunning()) return false;
    pause_ = service->Start(KeepQuiet());
    return true;
  }

 private:
  static Routine KeepQuiet() {
    // Ends on the first frame at or past the limit: with frames of 0.5 seconds, after six of them.
    for (float waited = 0; waited < kTalkPause; waited += Time::Delta()) co_await EndOfFrame();
  }

  RoutineHandle pause_;
};

// Separate guards, so a biker's line does not silence the kamikazes. Talking and jumping bikers
// share one.
TalkGuard bikers;
TalkGuard kamikazes;

// Callers may ask again on every frame: while the flag is up nothing happens. Flag and handle are
// references, so one function serves all three warnings.
void StartWarning(bool& running, AudioAction*& handle, Action action) {
  if (running || MANGameManager::CurrentState() != MANGameManager::eStates::Game) return;
  handle = Loop(action);
  running = true;
}

void StopServiceRoutines() {
  if (const Ref<AudioManager> service = AudioManager::instance()) service->StopAllRoutines();
}

Action FinishAction(bool win) { return win ? Action::OnFinishWin : Action::OnFinishLose; }

}  // namespace

void MusicManager::StopAllMusic() {
  // Routines go first, so that a running sequence cannot start its next clip after the sound has
  // been stopped. This also ends the talk pauses.
  StopServiceRoutines();
  DisableAudioEfectToFinish();
}

void MusicManager::FinishStopMusic() { StopAllMusic(); }

// The service's stop ends its pause, also when the player leaves from the pause panel without resuming.
void MusicManager::DisableAudioEfectToFinish() {
  // Audio::Stop ends the warning loops without passing through StopHp and its like. A flag left up
  // would keep StartWarning from starting that warning again.
  time = hp = fuel = isPause = false;
  Audio::Stop();
  Audio::StopBackgroundMusic();
}

void MusicManager::Pause() {
  isPause = true;
  Audio::Pause();
  Audio::PauseBackgroundMusic();
}

void MusicManager::Resume() {
  isPause = false;
  Audio::Resume();
  Audio::ResumeBackgroundMusic();
}

// Leaves the save untouched, which is what lets SoundVolume bring the player's volumes back.
void MusicManager::SoundZero() {
  Audio::SetSoundVolume(0);
  Audio::SetMusicVolume(0);
}

void MusicManager::SoundVolume() {
  Audio::SetSoundVolume(ProgressCokies::progressGame().soundVolume);
  Audio::SetMusicVolume(ProgressCokies::progressGame().musicVolume);
}

void MusicManager::BriefindSound() { Play(Action::SoundBriefingMusic); }
void MusicManager::StopBriefing() { Audio::StopBackgroundMusic(); }
void MusicManager::SetGameMusic() { Play(Action::GameMusic); }
void MusicManager::SetZovorevadMusic() { Play(Action::ZovorevadSound); }
void MusicManager::SetStartMotor() { Play(Action::OnStartMotor); }
void MusicManager::MotorNewLoopPasive() { Loop(Action::OnLoopMotor); }
AudioAction* MusicManager::RocketSound() { return Play(Action::OnSoundRocketStart); }
void MusicManager::SetNowRocket() { Play(Action::OnNowRocket); }
void MusicManager::OnTask() { Play(Action::OnTask); }
void MusicManager::NitroSound(Vec3 position) {
  Audio::PlayAction(Action::NitroSound, position, kNear, kNitroRange);
}

void MusicManager::SetNowHp() { StartWarning(hp, hpAudio, Action::OnNowHp); }
void MusicManager::SetNowFuel() { StartWarning(fuel, fuelAudio, Action::OnNowFuel); }
void MusicManager::SetNowTime() { StartWarning(time, timeAudio, Action::OnTimer); }

void MusicManager::StopHp() {
  Stop(hpAudio);
  hp = false;
}

void MusicManager::StopFuel() {
  Stop(fuelAudio);
  fuel = false;
}

void MusicManager::StopTimer() {
  if (!timeAudio) return;
  Stop(timeAudio);
  time = false;
}

void MusicManager::OnBikeTalk(Vec3 position) {
  if (bikers.TryToTalk()) Audio::PlayAction(TALKBIKE, position, kNear, kTalkRange);
}

void MusicManager::OnBikeJump() {
  if (bikers.TryToTalk()) Play(Action::TalkJumpBike);
}

void MusicManager::OnTalkKamikadze() {
  // The order matters: TryToTalk starts a pause when it succeeds, so asking it first would spend
  // that pause on a line that is then refused. A line longer than the pause still holds back the
  // next one until it ends.
  if (!IsPlaying(kamikadzeTask) && kamikazes.TryToTalk()) kamikadzeTask = Play(Action::TalkBike);
}

void MusicManager::PlayAudio(Audio::Action audio, float, bool) { Play(audio); }
void MusicManager::PlayAudio(std::string_view audio, float, bool) { Audio::PlayAction(audio); }
void MusicManager::SetShotGun(Audio::Action action, float) { Play(action); }

void MusicManager::SetShotGun(std::string_view action, Vec3 position, float) {
  Audio::PlayAction(action, position, kNear, kShotRange);
}

void MusicManager::SetShotGun(std::string_view action, float) {
  const AudioAction* found = Audio::GetAction(action);
  // An unknown name or an action without clips stays silent; the check for empty must come before
  // front().
  if (found && !found->clips.empty()) Audio::PlayClip(found->clips.front().clip, 1);
}

AudioAction* MusicManager::OnPlayType(std::string_view type, Vec3 position, float minRadius,
                                      float maxRadius) {
  return Audio::PlayAction(type, position, minRadius, maxRadius);
}

void MusicManager::SetSoundFinish(bool win) { Play(FinishAction(win)); }
// Uses the same choice of action as SetSoundFinish, so length and sound agree. Without a known
// clip the length is 0, and a caller that waits for it goes straight on.
float MusicManager::LenghtFinishSound(bool win) { return FirstClipLength(FinishAction(win)).value_or(0); }
void MusicManager::SetMusicWinGame() { Play(Action::SoundWinGame); }
void MusicManager::PlayChargesFinishStat() { Play(Action::SoundChargesFinishStat); }
void MusicManager::SoundFinishStat() { Play(Action::SoundFinishTickSum); }
float MusicManager::GetLenghtFinishSound() { return FirstClipLength(Action::SoundFinishTickSum).value_or(0); }

}  // namespace karvoss
