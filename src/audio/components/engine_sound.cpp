/*
 * Plays a car's engine as three sources, for starting, running and braking, that are switched on
 * and off by coroutines. CONSoundPlayerController makes its sources itself and reads the throttle
 * from the player's controls each frame. AudioController works on sources and on gas and brake
 * flags held in its own fields. In both, a smoothed pitch follows the throttle, and the start
 * sequence leads into the loop, also after braking.
 */
#include "audio/components/engine_sound.h"

#include "audio/audio_manager.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_source.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

// Below this pitch the car is too slow for its brakes to be heard.
constexpr float kLowestBrakingPitch = 0.8f;

// Without a clip the wait is zero, so a sequence moves straight on to its next source.
float LengthOf(const SoundSource& source) { return source.clip ? source.clip->Length() : 0; }

}  // namespace

KV_REGISTER(CONSoundPlayerController, AudioController);

void CONSoundPlayerController::OnCreate() {
  playerControlls_ = node->Get<CONPlayerControlls>();
  start_ = AttachSound(Audio::Action::OnStartMotor, false);
  loop_ = AttachSound(Audio::Action::OnLoopMotor, true);
  break_ = AttachSound(Audio::Action::OnStopMotor, false);
}

// The source plays whenever it is enabled, which is the only way it is switched.
Ref<SoundSource> CONSoundPlayerController::AttachSound(Audio::Action action, bool loop) {
  const Ref<SoundSource> source = node->Add<SoundSource>();
  source->SetEnabled(false);
  source->loop = loop;
  // Only the action's first clip is used. If there is none the source stays without a clip.
  if (const AudioAction* found = Audio::GetAction(action); found && !found->clips.empty()) {
    source->clip = found->clips.front().clip;
    source->volume = found->clips.front().volume;
  }
  // Registered after the volume is set, since the service notes that volume and then scales it.
  AudioManager::AudioSourceAdded(source, true);
  return source;
}

// Outside the service an engine would obey neither the volume nor the pause, so it also falls silent.
void CONSoundPlayerController::OnDisable() {
  // Routines go first, or a waiting sequence could enable a source again after this.
  StopAllRoutines();
  for (const Ref<SoundSource>& source : {start_, loop_, break_}) {
    AudioManager::AudioSourceAdded(source, false);
    if (source) source->SetEnabled(false);
  }
}

void CONSoundPlayerController::SetStart() {
  pitchSound_ = 1;
  Start(StartSequence());
}

void CONSoundPlayerController::OnFrame() {
  if (Time::Scale() == 0) return;
  const int step = playerControlls_->CurrentAcceleration();
  FollowThrottle(step);
  // Only the change to -1 counts, so holding the brake does not start the sequence again each
  // frame.
  if (step == -1 && prevAcceleration_ != -1) Start(BrakeSequence());
  prevAcceleration_ = step;
}

// Slow motion lowers both the pitch that is aimed for and the pitch that is played.
void CONSoundPlayerController::FollowThrottle(int step) {
  // Full speed gives 1 and half speed 0.9 * 0.5 + 0.1 = 0.55.
  const float slowMotion = 0.9f * Time::Scale() + 0.1f;
  const float target = step > 0 ? 1 : step < 0 ? PITCHBACK : PITCHPASSIVE;
  const float smoothTime = step > 0 ? SPEEDPITCHINGUP : SPEEDPITCHINGDOWN;
  pitchSound_ = SmoothDamp(pitchSound_, slowMotion * target, pitchVelocity_, smoothTime, Time::Delta());
  // At half speed with the throttle open, pitchSound_ heads for 0.55 and the sources are played at
  // 0.55 * 0.55, about 0.3.
  start_->pitch = loop_->pitch = break_->pitch = slowMotion * pitchSound_;
}

Routine CONSoundPlayerController::StartSequence() {
  start_->SetEnabled(true);
  loop_->SetEnabled(false);
  break_->SetEnabled(false);
  co_await Seconds(LengthOf(*start_));
  start_->SetEnabled(false);
  loop_->SetEnabled(true);
}

Routine CONSoundPlayerController::BrakeSequence() {
  // This pitch includes slow motion, so braking at half speed is normally too low to be heard.
  if (loop_->pitch <= kLowestBrakingPitch) co_return;
  start_->SetEnabled(false);
  loop_->SetEnabled(false);
  break_->SetEnabled(true);
  co_await Seconds(LengthOf(*break_));
  // StartSequence also switches break_ off.
  co_await StartSequence();
}

void AudioController::OnStart() {
  Start(StartSequence());
  Start(FollowPitch());
  prevGas_ = gas;
}

void AudioController::OnFrame() {
  if (breakSpeed && !prevBreak_) Start(BrakeSequence());
  // A fresh press of the gas ends braking. prevBreak_ is saved after this, so the next brake
  // counts as new.
  if (gas && !prevGas_) breakSpeed = false;
  prevGas_ = gas;
  prevBreak_ = breakSpeed;
}

Routine AudioController::FollowPitch() {
  constexpr float kBrakingRise = 1.2f;
  for (float velocity = 0;;) {
    co_await EndOfFrame();
    // Braking outranks the gas: a pitchPassive of 0.5 gives a target of 0.6 even with the gas on.
    const float target = breakSpeed ? pitchPassive * kBrakingRise : gas ? 1 : pitchPassive;
    loop->pitch =
        SmoothDamp(loop->pitch, target, velocity, gas ? speedPitchingUp : speedPitching, Time::Delta());
    start->pitch = loop->pitch;
  }
}

Routine AudioController::StartSequence() {
  start->SetEnabled(true);
  loop->SetEnabled(false);
  co_await RealSeconds(LengthOf(*start));
  start->SetEnabled(false);
  loop->SetEnabled(true);
}

Routine AudioController::BrakeSequence() {
  if (loop->pitch <= kLowestBrakingPitch) co_return;
  // FollowPitch moves only the other two sources, so this one takes its pitch here and keeps it.
  stop->pitch = loop->pitch;
  gas = false;
  loop->SetEnabled(false);
  start->SetEnabled(false);
  stop->SetEnabled(true);
  co_await RealSeconds(LengthOf(*stop));
  // Unlike the sequence above, this class's StartSequence leaves the brake source alone, so it is
  // switched off here.
  stop->SetEnabled(false);
  co_await StartSequence();
}

}  // namespace karvoss
