// Sounds that belong to an object of the scene.
#pragma once

#include "audio/audio.h"

namespace karvoss {

// Puts the object's own source under the sound service's volume and pause.
class AudioSourceObject : public Component {
 public:
  // Empty until the service exists.
  static inline Callback<Ref<SoundSource>, bool> audioSourceAdded;
  KV_RESETS(audioSourceAdded);

  Ref<SoundSource> source;

  void OnCreate() override;
  void OnEnable() override { audioSourceAdded(source, true); }
  void OnDisable() override;

 private:
  float prevVolume_ = 1;

  KV_FIELDS(AudioSourceObject, Component, source);
};

// Keeps the object's own source at the saved sound volume.
class AudioSourceBoxManager : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

 protected:
  Ref<SoundSource> mainSource_;

 private:
  float startVol_ = 1;
};

// The same, but heard only while a mission is being played.
class AudioSourceManager : public AudioSourceBoxManager {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool isActive_ = true;
};

// A prop that sounds from its place now and then.
class PlayRandomSoundAffterTime : public Component {
 public:
  Audio::Action TypeSound = Audio::Action::None;
  float minTimeWait = 5;  // Seconds of game time.
  float maxTimeWait = 10;
  float minRadius = 10;
  float maxRadius = 500;

  void OnCreate() override { DrawWait(); }
  void OnEnable() override;
  void OnFrame() override;

 private:
  void DrawWait();

  float currentWaitTime_ = 0;
  AudioAction* action_ = nullptr;

  KV_FIELDS(PlayRandomSoundAffterTime, Component, TypeSound, minTimeWait, maxTimeWait, minRadius, maxRadius);
};

// Sounds when its object appears during play.
class SoundBoomEffectComponent : public Component {
 public:
  Audio::Action SoundEffect = Audio::Action::None;
  float SoundVolume = 1;

  void OnEnable() override;

  KV_FIELDS(SoundBoomEffectComponent, Component, SoundEffect, SoundVolume);
};

// Sounds whenever its object appears.
class SoundOnEnableComponent : public Component {
 public:
  Audio::Action _mainSound = Audio::Action::None;
  bool onMusic = false;

  void OnEnable() override;

  KV_FIELDS(SoundOnEnableComponent, Component, _mainSound, onMusic);
};

class SoundWindowTransitionComponent : public Component {
 public:
  void OnEnable() override;
};

// All rockets share one action, so the end of one silences them all.
class SoundRocketComponent : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioAction* music_ = nullptr;
};

// What the animations of chests and reward cards call.
class SoundAnimationEffect : public Component {
 public:
  void DownChest();
  void ChestJiggle();
  // The window that opens the chest plays that sound.
  void OpenBox() {}
  void CardTranslationMusic();

  KV_FIELDS(SoundAnimationEffect, Component, DownChest, ChestJiggle, OpenBox, CardTranslationMusic);
};

}  // namespace karvoss
