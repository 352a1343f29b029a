/*
 * Keeps the time of every playing source and has the mixer follow it. Play adds a Playback; each
 * frame RunFrame advances them, drops those that are over and describes the rest to the mixer. The
 * position moves on without a mixer too, so sounds also end on time in a silent game.
 */
#include "platform/sound/sound_source.h"

#include "platform/scene/frames.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_output.h"

namespace karvoss {
namespace {

// One start of a source, until it ends or is stopped.
struct Playback {
  Ref<SoundSource> source;
  // Matches the source's own count only for its latest start. After a second Play the source has
  // 2, so the playback with 1 ends and its voice is silenced.
  int playNumber = 0;
  bool moving = false;  // Whether it has been sounding since the last frame.
  VoiceHandle voice;
};

std::vector<Playback> playbacks;
Ref<SoundListener> listener;
bool listenerPaused = false;
KV_RESETS(listenerPaused);
KV_ON_RESET([] { playbacks.clear(); });

}  // namespace

// Moves every playback on by the frame's time, then has the mixer follow.
class SoundPlayback {
 public:
  static void RunFrame() {
    // The recording first gets the stretch since the last frame, with the voices as that frame
    // left them.
    SoundOutput::Elapse(Time::UnscaledDelta());
    std::erase_if(playbacks, [](Playback& playback) { return !Advance(playback); });
    Mixer* mixer = SoundOutput::CurrentMixer();
    for (Playback& playback : playbacks) {
      // Set after Advance, so a playback started since the last frame is first heard from its
      // beginning and gains time from the next frame on.
      playback.moving = playback.source->IsPlaying() && !listenerPaused;
      if (mixer) mixer->Follow(playback.voice, Describe(playback));
    }
  }

 private:
  // False when the playback is over.
  static bool Advance(Playback& playback) {
    if (!playback.source) return false;
    SoundSource& source = *playback.source;
    if (source.playNumber_ != playback.playNumber || source.state_ == SoundSource::State::Stopped)
      return false;
    if (!playback.moving) return true;

    const double length = source.started_->Length();
    // A negative pitch holds the position still. At pitch 2, a frame of 0.02 seconds adds 0.04.
    source.position_ += Time::UnscaledDelta() * std::max(source.pitch, 0.f);
    // Keeps what lies past the end: in a clip of 2 seconds, 2.05 becomes 0.05.
    if (source.loop) source.position_ = std::fmod(source.position_, length);
    if (source.position_ < length) return true;
    source.Stop();
    // Must come before the playback is erased, or dropping its voice would cut off the tail.
    playback.voice.LetRingOut();
    return false;
  }

  static VoiceState Describe(const Playback& playback) {
    const SoundSource& source = *playback.source;
    VoiceState state{.clip = source.started_.get(),
                     .position = source.Position(),
                     .moving = playback.moving,
                     .loop = source.loop,
                     .volume = source.volume,
                     .pitch = source.pitch,
                     .minDistance = source.minDistance,
                     .maxDistance = source.maxDistance};
    if (source.positioned) {
      const Vec3 place = source.node->Position();
      // With no listener, the place is taken as seen from the world's origin.
      state.offset = listener ? listener->node->DirectionToLocal(place - listener->node->Position()) : place;
    }
    return state;
  }
};

KV_SYSTEM(Phase::Effects, &SoundPlayback::RunFrame);
KV_REGISTER(SoundSource, SoundListener);

void SoundSource::Play() {
  // A paused source resumes only if its clip is still the one it started with; otherwise it starts
  // over.
  if (state_ == State::Paused && clip.Get() == started_.get()) return UnPause();
  Stop();
  if (!IsRunning() || !clip) return;
  state_ = State::Playing;
  // The playback uses this clip throughout, even if `clip` is changed meanwhile.
  started_ = clip.Share();
  playbacks.push_back({this, ++playNumber_});
}

void SoundSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
}

void SoundSource::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void SoundSource::UnPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void SoundSource::OnEnable() {
  if (playWhenEnabled) Play();
}

void SoundListener::SetPaused(bool paused) { listenerPaused = paused; }
bool SoundListener::IsPaused() { return listenerPaused; }
void SoundListener::OnEnable() { listener = this; }

void SoundListener::OnDisable() {
  // Another listener may have been enabled since, and it stays.
  if (listener == this) listener = nullptr;
}

}  // namespace karvoss
