/*
 * Forwards static calls to two places: action names go to the sound table, while clips, music and
 * settings go to the AudioManager service. The action calls narrow down to one lookup by text, and
 * the action found there comes back through PlayClip or PlayBackgroundMusic for its sources.
 * AskService fetches the service afresh for each call, so no reference to it is held here in
 * between.
 */
#include "audio/audio.h"

#include "audio/actions/audio_action_manager.h"
#include "audio/audio_manager.h"
#include "platform/maths/random.h"

namespace karvoss {
namespace {

// Without a service the answer is zero, false or nothing.
template <class Operation, class... Args>
auto AskService(Operation operation, Args... args) {
  using Result = std::invoke_result_t<Operation, AudioManager&, Args...>;
  const Ref<AudioManager> service = AudioManager::instance();
  // Result() is valid for void too, which lets the setters share this expression with the getters.
  return service ? std::invoke(operation, *service, args...) : Result();
}

// The list must not be empty, since there would be nothing to index; both callers check that
// first.
Asset<SoundClip> AnyOf(std::span<const Asset<SoundClip>> clips) {
  return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

AudioAction* Audio::GetAction(Action action) { return GetAction(EnumName(action)); }
AudioAction* Audio::GetAction(std::string_view action) { return AudioActionManager::Instance().Find(action); }
AudioAction* Audio::PlayAction(Action action, bool loop) { return PlayAction(EnumName(action), loop); }

AudioAction* Audio::PlayAction(std::string_view action, bool loop) {
  AudioAction* found = GetAction(action);
  // Null means that the name is unknown. An action that was found comes back even if it made no
  // sound, for example with sound disabled.
  return found ? found->InvokeAction(loop) : nullptr;
}

AudioAction* Audio::PlayAction(Action action, Vec3 position, float minRadius, float radius, bool loop) {
  return PlayAction(EnumName(action), position, minRadius, radius, loop);
}

AudioAction* Audio::PlayAction(std::string_view action, Vec3 position, float minRadius, float radius,
                               bool loop) {
  AudioAction* found = GetAction(action);
  return found ? found->InvokeAction(position, minRadius, radius, loop) : nullptr;
}

// The service multiplies by its own volume again: at a sound volume of 0.5 the clip plays at 0.5 *
// 0.5 = 0.25.
Ref<SoundSource> Audio::PlayClip(Asset<SoundClip> clip) { return PlayClip(std::move(clip), soundVolume()); }

Ref<SoundSource> Audio::PlayClip(Asset<SoundClip> clip, float volume, bool loop) {
  // A lambda, because Play is overloaded and its plain member pointer would be ambiguous. It runs
  // before this call returns, so capturing the parameters by reference is enough.
  return AskService([&](AudioManager& service) { return service.Play(clip, volume, loop); });
}

Ref<SoundSource> Audio::PlayClip(Asset<SoundClip> clip, float volume, bool loop, Vec3 position,
                                 float minRadius, float radius) {
  // The service takes the radii before the position, the reverse of the order here.
  return AskService(
      [&](AudioManager& service) { return service.Play(clip, volume, loop, minRadius, radius, position); });
}

Ref<SoundSource> Audio::PlayRandom(std::span<const Asset<SoundClip>> clips) {
  return clips.empty() ? nullptr : PlayClip(AnyOf(clips));
}

Ref<SoundSource> Audio::PlayBackgroundMusic(Asset<SoundClip> clip) {
  // The same squaring as for sounds: a music volume of 0.5 gives 0.25.
  return PlayBackgroundMusic(std::move(clip), musicVolume(), true);
}

Ref<SoundSource> Audio::PlayBackgroundMusic(Asset<SoundClip> clip, float volume, bool loop) {
  return AskService(&AudioManager::PlayBackgroundMusic, clip, volume, loop);
}

Ref<SoundSource> Audio::PlayBackgroundMusicRandom(float volume, std::span<const Asset<SoundClip>> clips) {
  return clips.empty() ? nullptr : PlayBackgroundMusic(AnyOf(clips), volume, true);
}

void Audio::Pause() { AskService(&AudioManager::Pause); }
void Audio::Resume() { AskService(&AudioManager::Resume); }
void Audio::Stop() { AskService(&AudioManager::Stop); }
void Audio::PauseBackgroundMusic() { AskService(&AudioManager::PauseBackgroundMusic); }
void Audio::ResumeBackgroundMusic() { AskService(&AudioManager::ResumeBackgroundMusic); }
void Audio::StopBackgroundMusic() { AskService(&AudioManager::StopBackgroundMusic); }

float Audio::soundVolume() { return AskService(&AudioManager::soundVolume); }
void Audio::SetSoundVolume(float volume) { AskService(&AudioManager::SetSoundVolume, volume); }
float Audio::musicVolume() { return AskService(&AudioManager::musicVolume); }
void Audio::SetMusicVolume(float volume) { AskService(&AudioManager::SetMusicVolume, volume); }
bool Audio::soundEnabled() { return AskService(&AudioManager::soundEnabled); }
void Audio::SetSoundEnabled(bool enabled) { AskService(&AudioManager::SetSoundEnabled, enabled); }
bool Audio::musicEnabled() { return AskService(&AudioManager::musicEnabled); }
void Audio::SetMusicEnabled(bool enabled) { AskService(&AudioManager::SetMusicEnabled, enabled); }
bool Audio::paused() { return AskService(&AudioManager::paused); }
bool Audio::pausedBackground() { return AskService(&AudioManager::pausedBackground); }
bool Audio::isBackgroundMusicPlaying() { return AskService(&AudioManager::isBackgroundMusicPlaying); }

}  // namespace karvoss
