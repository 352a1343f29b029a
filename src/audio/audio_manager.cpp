/*
 * Plays sounds from a pool of sources and keeps one further source for the music. Play takes a
 * source from the pool and lists it with its unscaled volume; OnFrame finds the ones that have
 * ended and returns them. Sources owned by other components join a second list through
 * AudioSourceAdded and are never pooled. Pause, resume and volume changes walk both lists, while
 * Stop empties just the first. The music is in neither list and has its own flags and volume.
 */
#include "audio/audio_manager.h"

#include "audio/components/scene_sounds.h"
#include "audio/components/tap_sound.h"
#include "platform/app/application.h"
#include "platform/scene/search.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_source.h"

namespace karvoss::Norvane::Audio {
namespace {

// A starting size and no limit: GetFreeSource makes another source once the pool is empty.
constexpr int kFirstPoolSize = 50;

Ref<AudioManager> living;
// Keeps a late call from making a new service after the old one was destroyed.
bool isDestroyed = false;
KV_RESETS(isDestroyed);

// Overwrites what the source's previous use left behind, its place included. Pooled sources do not
// play on being enabled, so the caller still has to call Play.
void Begin(SoundSource& source, Asset<SoundClip> clip, float volume, bool loop) {
  source.positioned = false;
  source.node->SetLocalPosition({});
  source.clip = std::move(clip);
  source.volume = volume;
  source.loop = loop;
  source.SetEnabled(true);
}

}  // namespace

Ref<AudioManager> AudioManager::instance() {
  if (!living && !isDestroyed && !Application::IsQuitting()) {
    living = PersistentInstance<AudioManager>("_audio controller");
  }
  return living ? living : nullptr;
}

void AudioManager::OnCreate() {
  AudioSourceObject::audioSourceAdded = &AudioSourceAdded;
  node->Add<SoundListener>();
  node->Add<TapSound>();
  // Has to exist before the loop below, since NewSource hangs its nodes under it.
  stackObj_ = Node::Create("_sounds", node);
  for (int i = 0; i < kFirstPoolSize; ++i) stack_.push_back(NewSource("AudioAction"));
}

void AudioManager::OnDestroy() { isDestroyed = true; }

// A paused sound has a position, which keeps it in use.
void AudioManager::OnFrame() {
  std::erase_if(allClips_, [this](const AudioAction& sound) {
    if (!sound.source) {
      Log::Error("{}  was destroyed while it was playing",
                 sound.source.Readable() ? sound.source->Path() : "A source");
      return true;
    }
    if (sound.source->IsPlaying() || sound.source->Position() != 0) return false;
    // Recycle touches the pool and not allClips_, which must not change while erase_if walks it.
    Recycle(sound.source);
    return true;
  });
}

void AudioManager::AudioSourceAdded(Ref<SoundSource> source, bool added) {
  const Ref<AudioManager> service = instance();
  if (!service) return;
  std::vector<AudioAction>& registered = service->customClips_;
  if (added) {
    // The plain volume is noted before the source is scaled. At a sound volume of 0.5 a source of
    // 0.6 is listed with 0.6 and plays at 0.3, and a later change starts from 0.6 again.
    registered.push_back({source, source->volume});
    source->volume *= service->soundVolume_;
  } else if (const auto found = std::ranges::find(registered, source, &AudioAction::source);
             found != registered.end()) {
    registered.erase(found);
  }
}

Ref<SoundSource> AudioManager::NewSource(std::string name) {
  const Ref<SoundSource> source = Node::Create(std::move(name), stackObj_)->Add<SoundSource>();
  source->playWhenEnabled = false;
  source->SetEnabled(false);
  return source;
}

Ref<SoundSource> AudioManager::GetFreeSource() {
  Ref<SoundSource> source;
  if (!stack_.empty()) {
    source = stack_.back();
    stack_.pop_back();
  }
  // The pooled reference may be empty if its source was destroyed meanwhile; a new one then takes
  // its place.
  return source ? source : NewSource("Audio Action");
}

void AudioManager::Recycle(Ref<SoundSource> source) {
  if (!source) return;
  source->SetEnabled(false);
  source->clip = nullptr;
  stack_.push_back(source);
}

void AudioManager::ForEachSound(FunctionRef<void(const AudioAction&)> visit) const {
  for (const auto* sounds : {&allClips_, &customClips_}) {
    for (const AudioAction& sound : *sounds) {
      // Registered sources may have been destroyed without being taken off, as OnFrame clears up
      // only the pooled list.
      if (sound.source) visit(sound);
    }
  }
}

Ref<SoundSource> AudioManager::Play(Asset<SoundClip> clip, float volume, bool loop) {
  if (!enabledSound_) return {};
  const Ref<SoundSource> source = GetFreeSource();
  Begin(*source, std::move(clip), soundVolume_ * volume, loop);
  // The list gets the plain volume and the source the product: 0.5 under a sound volume of 0.8
  // plays at 0.4, and raising the sound volume to 1 then gives 0.5.
  allClips_.push_back({source, volume});
  source->Play();
  return source;
}

Ref<SoundSource> AudioManager::Play(Asset<SoundClip> clip, float volume, bool loop, float minRadius,
                                    float radius, Vec3 position) {
  const Ref<SoundSource> source = Play(std::move(clip), volume, loop);
  if (!source) return {};
  // Placed after the plain Play, because Begin resets both the position and the positioned flag.
  source->node->SetPosition(position);
  source->positioned = true;
  source->minDistance = minRadius;
  source->maxDistance = radius;
  return source;
}

void AudioManager::Pause() {
  if (!enabledSound_) return;
  paused_ = true;
  ForEachSound([](const AudioAction& sound) { sound.source->Pause(); });
}

void AudioManager::Resume() {
  if (!enabledSound_) return;
  ForEachSound([](const AudioAction& sound) {
    if (sound.source->node->IsActive()) sound.source->UnPause();
  });
  paused_ = false;
}

void AudioManager::Stop() {
  for (const AudioAction& sound : std::exchange(allClips_, {})) Recycle(sound.source);
  paused_ = false;
}

Ref<SoundSource> AudioManager::PlayBackgroundMusic(Asset<SoundClip> clip, float volume, bool loop) {
  // A reference to the member, so the assignment below also stores the source for later calls.
  Ref<SoundSource>& music = backgroundMusic_.source;
  if (music && music->clip && music->IsEnabled()) {
    // Names are compared, not assets. An empty clip never matches, so it ends the current music.
    if (clip && music->clip->Name() == clip->Name()) return music;
    StopBackgroundMusic();
  }
  if (!music) music = GetFreeSource();
  backgroundMusic_.volume = volume;
  Begin(*music, std::move(clip), musicVolume_ * volume, loop);
  // With music disabled the source is still fully set up, and ResumeBackgroundMusic can play it
  // once music is enabled.
  if (enabledMusic_) music->Play();
  pausedBackground_ = false;
  return music;
}

void AudioManager::PauseBackgroundMusic() {
  if (!backgroundMusic_.source) return;
  backgroundMusic_.source->Pause();
  pausedBackground_ = true;
}

void AudioManager::ResumeBackgroundMusic() {
  if (!enabledMusic_ || !backgroundMusic_.source) return;
  // Music that is already playing is left alone, so a second resume does not call Play on it
  // again.
  if (!backgroundMusic_.source->IsPlaying()) backgroundMusic_.source->Play();
  pausedBackground_ = false;
}

void AudioManager::StopBackgroundMusic() {
  if (!backgroundMusic_.source) return;
  backgroundMusic_.source->SetEnabled(false);
  pausedBackground_ = false;
}

bool AudioManager::isBackgroundMusicPlaying() const {
  return backgroundMusic_.source && backgroundMusic_.source->IsPlaying();
}

void AudioManager::SetPaused(bool paused) {
  // Set here as well, because Pause and Resume return before touching the flag while sound is
  // disabled.
  paused_ = paused;
  paused ? Pause() : Resume();
}

void AudioManager::SetPausedBackground(bool paused) {
  pausedBackground_ = paused;
  paused ? PauseBackgroundMusic() : ResumeBackgroundMusic();
}

void AudioManager::SetSoundVolume(float volume) {
  soundVolume_ = volume;
  ForEachSound([volume](const AudioAction& sound) { sound.source->volume = volume * sound.volume; });
}

void AudioManager::SetMusicVolume(float volume) {
  musicVolume_ = volume;
  if (backgroundMusic_.source) backgroundMusic_.source->volume = volume * backgroundMusic_.volume;
}

void AudioManager::SetSoundEnabled(bool enabled) {
  enabledSound_ = enabled;
  if (!enabled) Stop();
}

void AudioManager::SetMusicEnabled(bool enabled) {
  enabledMusic_ = enabled;
  enabled ? ResumeBackgroundMusic() : PauseBackgroundMusic();
}

}  // namespace karvoss::Norvane::Audio
