/*
 * Lets scene objects carry or trigger sound from their component callbacks. Some components work
 * on a SoundSource: one hands it to whoever subscribed to a shared callback, others rewrite its
 * volume every frame as the volume it had at creation times the saved setting. The rest ask Audio
 * or MusicManager to play an action when they are enabled, when a wait runs out or when an
 * animation calls them. Game state is read at the moment it matters, so nothing has to announce
 * that a mission has begun or ended.
 */
#include "audio/components/scene_sounds.h"

#include "audio/music_manager.h"
#include "audio/vocabulary/cues.h"
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "platform/maths/random.h"
#include "platform/sound/sound_source.h"

namespace karvoss {
namespace {

bool IsPlayingMission() { return MANGameManager::CurrentState() == MANGameManager::eStates::Game; }

// The props' waits draw from a stream of their own, so that scenery that sounds cannot change how a mission
// plays out.
RandomStream ambience(0x5EED50D);
KV_RESETS(ambience);

}  // namespace

KV_REGISTER(AudioSourceObject, AudioSourceBoxManager, AudioSourceManager, PlayRandomSoundAffterTime,
            SoundBoomEffectComponent, SoundOnEnableComponent, SoundWindowTransitionComponent,
            SoundRocketComponent, SoundAnimationEffect);

void AudioSourceObject::OnCreate() {
  // A source set through the fields wins; the node's own is looked up only when none was set.
  if (!source) source = node->Get<SoundSource>();
  prevVolume_ = source->volume;
}

void AudioSourceObject::OnDisable() {
  // The subscriber is told to let go first, because a volume restored before that could still be
  // overwritten by it.
  audioSourceAdded(source, false);
  source->volume = prevVolume_;
}

void AudioSourceBoxManager::OnCreate() {
  mainSource_ = node->Get<SoundSource>();
  // Taken once, because OnFrame must scale from a fixed base. With a base of 0.8 and a setting of
  // 0.5 the source stays at 0.4; scaling the current volume instead would give 0.4, 0.2, 0.1 and
  // so on.
  startVol_ = mainSource_->volume;
  // The qualified name bypasses virtual dispatch, so a derived class's pause logic does not run
  // during creation.
  AudioSourceBoxManager::OnFrame();
}

void AudioSourceBoxManager::OnFrame() {
  mainSource_->volume = startVol_ * ProgressCokies::progressGame().soundVolume;
}

void AudioSourceManager::OnCreate() {
  AudioSourceBoxManager::OnCreate();
  if (!IsPlayingMission()) mainSource_->Stop();
}

void AudioSourceManager::OnFrame() {
  // The exchange returns last frame's answer while storing this one, so UnPause runs only on the
  // frame that enters a mission. Volume is not updated while paused, but catches up on that same
  // frame.
  const bool wasActive = std::exchange(isActive_, IsPlayingMission());
  if (!isActive_) return mainSource_->Pause();
  if (!wasActive) mainSource_->UnPause();
  AudioSourceBoxManager::OnFrame();
}

void PlayRandomSoundAffterTime::DrawWait() { currentWaitTime_ = ambience.Range(minTimeWait, maxTimeWait); }

void PlayRandomSoundAffterTime::OnEnable() {
  // A sound left from before the object was disabled is cut off. The wait is not drawn again here,
  // so it goes on from where it stood.
  if (cues::IsPlaying(action_)) action_->Stop();
}

void PlayRandomSoundAffterTime::OnFrame() {
  currentWaitTime_ -= Time::Delta();
  if (currentWaitTime_ > 0) return;
  // A fresh draw replaces the remainder, so the time by which a frame overshoots is dropped and
  // not taken off the next wait.
  DrawWait();
  action_ = Audio::PlayAction(TypeSound, node->Position(), minRadius, maxRadius);
}

void SoundBoomEffectComponent::OnEnable() {
  if (IsPlayingMission()) MusicManager::PlayAudio(SoundEffect, SoundVolume, false);
}

void SoundOnEnableComponent::OnEnable() { MusicManager::PlayAudio(_mainSound, 1, onMusic); }
void SoundWindowTransitionComponent::OnEnable() { MusicManager::SetTransitionWindow(); }
void SoundRocketComponent::OnEnable() { music_ = MusicManager::RocketSound(); }
void SoundRocketComponent::OnDisable() { cues::Stop(music_); }
void SoundAnimationEffect::DownChest() { MusicManager::ChestDown(); }
void SoundAnimationEffect::ChestJiggle() { MusicManager::ChestShake(); }
void SoundAnimationEffect::CardTranslationMusic() { MusicManager::SetFlyCard(); }

}  // namespace karvoss
