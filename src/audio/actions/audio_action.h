#pragma once

#include <optional>

#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class SoundClip;
class SoundSource;

struct AudioActionClip {
  Asset<SoundClip> clip;
  bool loop = false;
  float volume = 1;

  KV_RECORD(AudioActionClip, clip, loop, volume);
};

// A named sound: its clips and the rule for playing them. It remembers every play since its last stop.
class AudioAction {
 public:
  KV_NESTED_ENUM(PlayType, InTurn, AllInOnce, Random);

  std::string name;
  // One of the clips becomes the music. That always loops, and is not the action's to stop.
  bool isBackground = false;
  PlayType playType = PlayType::InTurn;
  std::vector<AudioActionClip> clips;

  AudioAction* InvokeAction(bool loop);
  AudioAction* InvokeAction(Vec3 position, float minRadius, float radius, bool loop);
  void Stop();
  AudioAction* StopAndPlay();
  bool isPlaying() const;
  bool WasStartedThisFrame() const { return lastFrame_ == Time::Frame(); }
  // The same sound, with no plays on record.
  AudioAction Clone() const;
  // In seconds.
  std::optional<float> FirstClipLength() const;

 private:
  struct Place {
    Vec3 position{};
    float minRadius = 0;
    float radius = 0;
  };

  // The pool hands a source out again once its sound has ended, so a play is known by its number.
  struct Play {
    Ref<SoundSource> source;
    int number = 0;

    bool IsCurrent() const;
    bool IsSounding() const;
  };

  AudioAction* Invoke(std::optional<Place> place, bool loop);
  const AudioActionClip& RandomClip() const;
  Play PlayClip(const AudioActionClip& clip, const std::optional<Place>& place, bool loop);
  void PlayInTurn(std::optional<Place> place);
  Routine Sequence(std::optional<Place> place);

  bool loopSound_ = false;  // As the latest play asked.
  int64_t lastFrame_ = -1;
  std::vector<Play> sources_;
  RoutineHandle sequence_;

  KV_RECORD(AudioAction, name, isBackground, playType, clips);
};

}  // namespace karvoss
