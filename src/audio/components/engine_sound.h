#pragma once

#include "audio/audio.h"

namespace karvoss {

class CONPlayerControlls;

// The engine of the player's car: a start, a loop and a brake, at a pitch that follows the throttle. Nothing
// is heard before `SetStart`.
class CONSoundPlayerController : public Component {
 public:
  static constexpr float SPEEDPITCHINGDOWN = 1.2f;  // Seconds.
  static constexpr float SPEEDPITCHINGUP = 0.7f;
  static constexpr float PITCHPASSIVE = 0.5f;
  static constexpr float PITCHBACK = 0.6f;

  void SetStart();

  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Ref<SoundSource> AttachSound(Audio::Action action, bool loop);
  void FollowThrottle(int step);
  Routine StartSequence();
  Routine BrakeSequence();

  Ref<CONPlayerControlls> playerControlls_;
  int prevAcceleration_ = 0;
  Ref<SoundSource> start_;
  Ref<SoundSource> loop_;
  Ref<SoundSource> break_;
  float pitchSound_ = 0;
  float pitchVelocity_ = 0;
};

// The same scheme in real time, on sources that content supplies and with two switches for a driver.
class AudioController : public Component {
 public:
  Ref<SoundSource> start;
  Ref<SoundSource> loop;
  Ref<SoundSource> stop;
  bool gas = true;
  bool breakSpeed = false;
  float speedPitching = 0.7f;  // Seconds.
  float speedPitchingUp = 0.5f;
  float pitchPassive = 0.5f;

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine FollowPitch();
  Routine StartSequence();
  Routine BrakeSequence();

  bool prevGas_ = false;
  bool prevBreak_ = false;

  KV_FIELDS(AudioController, Component, start, loop, stop, gas, breakSpeed, speedPitching, speedPitchingUp,
            pitchPassive);
};

}  // namespace karvoss
