#pragma once

#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class SoundClip;

// Plays one clip at a time. Playback follows the engine's real time, whether or not anything is heard, so
// the game behaves the same with and without a sound device. The time scale has no effect on it.
class SoundSource : public Component {
 public:
  Asset<SoundClip> clip;  // A change takes effect at the next start.
  float volume = 1;
  float pitch = 1;  // Also the speed.
  bool loop = false;
  bool playWhenEnabled = true;
  // A positioned source has its full volume within the minimum distance from the listener, half of it at
  // twice that distance, and gets no quieter beyond the maximum.
  bool positioned = false;
  float minDistance = 1;
  float maxDistance = 500;

  // Continues when paused and otherwise starts from the beginning. Does nothing unless the source is running.
  void Play();
  void Stop();
  void Pause();
  // Does nothing unless the source is paused.
  void UnPause();

  // Still true under the listener's pause.
  bool IsPlaying() const { return state_ == State::Playing; }
  // Seconds into the clip; 0 once it has ended or been stopped.
  float Position() const { return static_cast<float>(position_); }
  // Grows with every start, which tells one use of a shared source from the next.
  int PlayNumber() const { return playNumber_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class SoundPlayback;
  enum class State { Stopped, Playing, Paused };

  State state_ = State::Stopped;
  std::shared_ptr<SoundClip> started_;
  double position_ = 0;
  int playNumber_ = 0;

  KV_FIELDS(SoundSource, Component, clip, volume, pitch, loop, playWhenEnabled, positioned, minDistance,
            maxDistance, Play, Stop);
};

// The ears. Without one, sounds are heard from the world's origin.
class SoundListener : public Component {
 public:
  // Freezes every sound, also those started meanwhile. It is a layer apart from the sources' own pause.
  static void SetPaused(bool paused);
  static bool IsPaused();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace karvoss
