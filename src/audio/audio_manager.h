#pragma once

#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {
class SoundClip;
class SoundSource;
}  // namespace karvoss

namespace karvoss::Norvane::Audio {

// The one owner of playback: the listener (on its own node), a pool of sources, the music and the volumes.
class AudioManager : public Component {
 public:
  // Made on first use. Empty once it has been destroyed at the end of the run.
  static Ref<AudioManager> instance();
  // Has the sound volume and the pause cover a source that another component owns, or takes it off again.
  static void AudioSourceAdded(Ref<SoundSource> source, bool added);

  // Both give nothing while sound is disabled. The source is handed out again once its sound has ended.
  Ref<SoundSource> Play(Asset<SoundClip> clip, float volume, bool loop);
  Ref<SoundSource> Play(Asset<SoundClip> clip, float volume, bool loop, float minRadius, float radius,
                        Vec3 position);
  // These three leave the music alone, and `Stop` also the registered sources.
  void Pause();
  void Resume();
  void Stop();

  // Music of the same name plays on as it is.
  Ref<SoundSource> PlayBackgroundMusic(Asset<SoundClip> clip, float volume, bool loop);
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();
  void StopBackgroundMusic();
  bool isBackgroundMusicPlaying() const;

  bool paused() const { return paused_; }
  void SetPaused(bool paused);
  bool pausedBackground() const { return pausedBackground_; }
  void SetPausedBackground(bool paused);
  float soundVolume() const { return soundVolume_; }
  void SetSoundVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);
  bool soundEnabled() const { return enabledSound_; }
  void SetSoundEnabled(bool enabled);
  bool musicEnabled() const { return enabledMusic_; }
  void SetMusicEnabled(bool enabled);

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // A source with the volume that the sound or music volume scales.
  struct AudioAction {
    Ref<SoundSource> source;
    float volume = 1;
  };

  Ref<SoundSource> NewSource(std::string name);
  Ref<SoundSource> GetFreeSource();
  void Recycle(Ref<SoundSource> source);
  void ForEachSound(FunctionRef<void(const AudioAction&)> visit) const;

  std::vector<AudioAction> allClips_;
  std::vector<AudioAction> customClips_;
  AudioAction backgroundMusic_;
  Ref<Node> stackObj_;
  std::vector<Ref<SoundSource>> stack_;
  bool paused_ = false;
  bool pausedBackground_ = false;
  float soundVolume_ = 1;
  float musicVolume_ = 1;
  bool enabledSound_ = true;
  bool enabledMusic_ = true;
};

}  // namespace karvoss::Norvane::Audio

namespace karvoss {
using Norvane::Audio::AudioManager;
}
