/*
 * Turns one entry of the sound table into plays. The public calls meet in Invoke, which hands a
 * background action to the music and otherwise lets the play type choose the clips for PlayClip.
 * Clips played in turn are driven by a coroutine that waits for one sound to end before it starts
 * the next. PlayClip records each source it got going together with its play number; Stop and
 * isPlaying work from that record, so music started here is in neither.
 */
#include "audio/actions/audio_action.h"

#include "audio/audio.h"
#include "audio/audio_manager.h"
#include "platform/maths/random.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_source.h"

namespace karvoss {

bool AudioAction::Play::IsCurrent() const { return source && source->PlayNumber() == number; }
bool AudioAction::Play::IsSounding() const { return IsCurrent() && source->IsPlaying(); }

AudioAction* AudioAction::InvokeAction(bool loop) { return Invoke(std::nullopt, loop); }

AudioAction* AudioAction::InvokeAction(Vec3 position, float minRadius, float radius, bool loop) {
  return Invoke(Place{position, minRadius, radius}, loop);
}

AudioAction* AudioAction::Invoke(std::optional<Place> place, bool loop) {
  loopSound_ = loop;
  lastFrame_ = Time::Frame();
  if (clips.empty()) return this;
  if (isBackground) {
    const AudioActionClip& music = RandomClip();
    Audio::PlayBackgroundMusic(music.clip, music.volume, true);
    return this;
  }
  switch (playType) {
    case PlayType::InTurn: PlayInTurn(place); break;
    case PlayType::AllInOnce:
      for (const AudioActionClip& clip : clips) PlayClip(clip, place, clip.loop);
      break;
    case PlayType::Random: {
      const AudioActionClip& clip = RandomClip();
      // Without a place the caller's loop decides; with one, the clip's own flag does and the
      // caller's is not used.
      PlayClip(clip, place, place ? clip.loop : loop);
      break;
    }
  }
  return this;
}

const AudioActionClip& AudioAction::RandomClip() const {
  return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

AudioAction::Play AudioAction::PlayClip(const AudioActionClip& clip, const std::optional<Place>& place,
                                        bool loop) {
  const Ref<SoundSource> source =
      place ? Audio::PlayClip(clip.clip, clip.volume, loop, place->position, place->minRadius, place->radius)
            : Audio::PlayClip(clip.clip, clip.volume, loop);
  // An empty Play tells Sequence to go straight on to the next clip.
  if (!source || !source->IsPlaying()) return {};
  std::erase_if(sources_, [](const Play& play) { return !play.IsCurrent(); });
  return sources_.emplace_back(Play{source, source->PlayNumber()});
}

void AudioAction::PlayInTurn(std::optional<Place> place) {
  if (clips.size() == 1) {
    PlayClip(clips.front(), place, loopSound_);
  } else if (const Ref<AudioManager> service = AudioManager::instance()) {
    sequence_ = service->Start(Sequence(place));
  }
}

Routine AudioAction::Sequence(std::optional<Place> place) {
  bool sounded = false;
  // The routine is suspended between clips, so it walks a copy: a change to the list meanwhile
  // would invalidate the iterators.
  for (const AudioActionClip& clip : std::vector(clips)) {
    const Play play = PlayClip(clip, place, clip.loop);
    if (!play.source) continue;
    sounded = true;
    while (play.IsSounding() || (!place && Audio::paused())) co_await NextFrame();
  }
  // A pass that started nothing took no time, and would restart for ever within this frame.
  if (loopSound_ && !sounded) co_await NextFrame();
  // Goes through PlayInTurn again, so the next pass sees the list as it is by then.
  if (loopSound_) PlayInTurn(place);
}

void AudioAction::Stop() {
  // The sequence ends before the sources do, or it could take their silence as the cue for its
  // next clip.
  std::exchange(sequence_, {}).Stop();
  for (const Play& play : std::exchange(sources_, {})) {
    if (play.IsCurrent()) play.source->Stop();
  }
}

AudioAction* AudioAction::StopAndPlay() {
  Stop();
  return InvokeAction(false);
}

bool AudioAction::isPlaying() const { return std::ranges::any_of(sources_, &Play::IsSounding); }

AudioAction AudioAction::Clone() const {
  AudioAction copy = *this;
  copy.sources_.clear();
  // With a shared handle, stopping the copy would end the original's sequence.
  copy.sequence_ = {};
  return copy;
}

std::optional<float> AudioAction::FirstClipLength() const {
  if (clips.empty() || !clips.front().clip) return std::nullopt;
  return clips.front().clip->Length();
}

}  // namespace karvoss
