/*
 * Turns the JSON description of one sound into finished channels. Synthesise makes a Performance,
 * hands it the layers and then the tracks, and renders last, because the tracks settle the length
 * of a loop that follows the score. A part is stripped of its timing and placement first, and what
 * remains is read as voices, whose samples go into one mixdown. Random draws come from one stream
 * in the order of the parts, so an added draw changes the sound of what comes after it.
 */
#include "bake/sound/synthesiser.h"

#include <cmath>
#include <map>
#include <utility>

#include "bake/baker.h"
#include "bake/sound/score.h"
#include "bake/sound/voice.h"

namespace karvoss {
namespace {

using Instrument = std::vector<Voice>;

// The seed moves on by one per voice, so that the voices of an instrument do not share their
// randomness. The note is a copy, so the caller's seed stays as it was. The sum grows to the
// longest voice.
Samples Play(const Instrument& instrument, Note note) {
  Samples sum;
  for (const Voice& voice : instrument) {
    const Samples samples = voice.Play(note);
    sum.resize(std::max(sum.size(), samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) sum[i] += samples[i];
    ++note.seed;
  }
  return sum;
}

// Fills a loop with a steady voice. The end overlaps the start, so the two fade into each other.
Samples PlayAround(const Instrument& instrument, Note note, float loop) {
  constexpr float kSettling = 0.25f;
  constexpr float kOverlap = 0.04f;
  // For a loop of 2 s the note is held for 2.29 s, and the samples from 0.25 s to 2.29 s are kept:
  // the loop plus the overlap. This leaves out an attack shorter than 0.25 s, and the release
  // begins where the kept stretch ends.
  note.held = kSettling + loop + kOverlap;
  const Samples played = Play(instrument, note);
  const size_t overlap = SampleCount(kOverlap);
  const auto start = played.begin() + static_cast<ptrdiff_t>(SampleCount(kSettling));
  Samples samples(start, start + static_cast<ptrdiff_t>(SampleCount(loop) + overlap));
  for (size_t i = 0; i < overlap; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(overlap);
    // The two gains for the same i add up to 1: a quarter of the way in, the start has 0.25 and
    // the tail 0.75.
    samples[i] *= share;
    samples[samples.size() - overlap + i] *= 1 - share;
  }
  return samples;
}

// Removes the member as it reads it, since whatever stays in the part reaches Voice, which accepts
// only its own keys.
float TakeFloat(Json& json, std::string_view name, float fallback) {
  const Json value = json.Take(name);
  return value.IsNull() ? fallback : value.AsFloat();
}

class Performance {
 public:
  // With the default tempo a step lasts 60 / (120 * 4) = 0.125 s. "loop" is either true, which
  // leaves loop_ at 0 until Render takes the score's length, or a number of seconds.
  Performance(const Json& sound, const Json& instruments, uint64_t seed)
      : instruments_(instruments),
        chance_(seed),
        mix_(sound.Or("stereo", false).AsBool()),
        step_(60 / (sound.Or("tempo", 120).AsDouble() * sound.Or("stepsPerBeat", 4).AsDouble())),
        swing_(sound.Or("swing", 0).AsDouble()),
        reverb_(sound.Or("reverb", 0).AsFloat()),
        loopsAtScoreEnd_(sound.Or("loop", {}) == Json(true)),
        loop_(loopsAtScoreEnd_ ? 0 : sound.Or("loop", 0).AsFloat()) {
    finish_.room = sound.Or("room", finish_.room).AsFloat();
    finish_.loudness = sound.Or("loudness", finish_.loudness).AsFloat();
  }

  void AddLayer(Json layer) {
    const float at = TakeFloat(layer, "at", 0);
    const auto times = static_cast<int>(TakeFloat(layer, "times", 1));
    const float every = TakeFloat(layer, "every", 0);
    const float scatter = TakeFloat(layer, "scatter", 0);
    const float rise = TakeFloat(layer, "rise", 0);
    const float detune = TakeFloat(layer, "detune", 0);
    const float fade = TakeFloat(layer, "fade", 1);
    // "gain" is a key of voices too. Taken here, it sets the level of the whole layer and cannot
    // replace the gains of the instrument's voices.
    Placement placement = TakePlacement(layer);
    Note note;
    if (const Contour pitch(layer.Take("note")); pitch) note.frequency = pitch.At(0);
    if (const Json held = layer.Take("held"); !held.IsNull()) note.held = held.AsFloat();
    const Instrument instrument = TakeInstrument(layer);
    // One voice that dies away by itself is enough to have the layer played as separate notes.
    const bool fillsLoop = loop_ > 0 && !note.held && std::ranges::all_of(instrument, &Voice::IsSteady);

    for (int i = 0; i < times; ++i, placement.gain *= fade) {
      const auto turn = static_cast<float>(i);
      const float semitones = rise * turn + chance_.Range(-detune, detune);
      const Note played{Transposed(note.frequency, semitones), note.held, chance_.Next()};
      mix_.Add(fillsLoop ? PlayAround(instrument, played, loop_) : Play(instrument, played),
               at + every * turn + chance_.Range(0.f, scatter), placement);
    }
  }

  void AddTrack(Json track) {
    constexpr float kUnevenness = 0.12f;
    const Score score = ReadScore(track);
    // These would otherwise be left over for the voice, which does not know them.
    for (const char* name : {"notes", "patterns", "order"}) track.Take(name);
    const float legato = TakeFloat(track, "legato", 0.9f);
    const float strum = TakeFloat(track, "strum", 0);
    const Placement placement = TakePlacement(track);
    const Instrument instrument = TakeInstrument(track);
    AgreeOnLength(score.steps);

    // A tune repeats a few notes many times, so each is made once.
    std::map<std::pair<float, int>, Samples> made;
    int previousStart = -1;
    float delay = 0;
    for (const ScoredNote& note : score.notes) {
      // Strength is not part of the key, so it is applied through the placement below. Repeats
      // share the seed drawn for the first.
      Samples& samples = made[{note.frequency, note.length}];
      const auto held = static_cast<float>(note.length * step_) * legato;
      if (samples.empty()) samples = Play(instrument, {note.frequency, held, chance_.Next()});
      // Notes of a chord must follow one another in the score for this to work. With a strum of
      // 0.01, three notes with the same start get delays of 0, 0.01 and 0.02 s.
      delay = std::exchange(previousStart, note.start) == note.start ? delay + strum : 0;
      Placement struck = placement;
      struck.gain *= note.strength * (1 - chance_.Range(0.f, kUnevenness));
      // Swing delays the odd steps by a share of a step. With 0.5 and steps of 0.125 s, step 3
      // starts at 0.4375 s, while step 4 stays at 0.5 s.
      mix_.Add(samples, (note.start + (note.start % 2) * swing_) * step_ + delay, struck);
    }
  }

  Channels Render() {
    finish_.loop = SampleCount(loopsAtScoreEnd_ ? scoreSteps_ * step_ : loop_);
    return mix_.Render(finish_);
  }

 private:
  Placement TakePlacement(Json& part) const {
    return {TakeFloat(part, "gain", 1), TakeFloat(part, "pan", 0), TakeFloat(part, "reverb", reverb_)};
  }

  // What is left of a part is a voice of its own, or changes to every voice of the instrument it names.
  Instrument TakeInstrument(Json& part) const {
    const Json name = part.Take("play");
    if (name.IsNull()) return {Voice(part)};
    Instrument instrument;
    // Each voice is copied, so the merge leaves the shared instrument unchanged for other parts.
    for (Json voice : instruments_.At(name.AsString()).Items()) {
      voice.Merge(part);
      instrument.emplace_back(voice);
    }
    return instrument;
  }

  // Tracks may differ in length unless the sound loops at the end of its score, where a shorter
  // one would fall out of step.
  void AgreeOnLength(int steps) {
    if (scoreSteps_ == 0) scoreSteps_ = steps;
    if (loopsAtScoreEnd_ && steps != scoreSteps_) {
      throw Failure("it has {} steps, but the first track has {}", steps, scoreSteps_);
    }
  }

  const Json& instruments_;
  RandomStream chance_;
  Mixdown mix_;
  Mixdown::Finish finish_;
  double step_;  // Seconds.
  double swing_;
  float reverb_;
  // Must stay declared before loop_, whose initialiser reads it.
  bool loopsAtScoreEnd_;
  float loop_;  // Seconds.
  int scoreSteps_ = 0;
};

}  // namespace

Channels Synthesise(const Json& sound, const Json& instruments, uint64_t seed) {
  sound.AllowOnly(
      {"layers", "tracks", "tempo", "stepsPerBeat", "swing", "loop", "stereo", "reverb", "room", "loudness"});
  Performance performance(sound, instruments, seed);
  const Json layers = sound.Or("layers", Json::Array{});
  for (size_t i = 0; i < layers.Items().size(); ++i) {
    Within(fmt::format("layer {}", i + 1), [&] { performance.AddLayer(layers.At(i)); });
  }
  const Json tracks = sound.Or("tracks", Json::Array{});
  for (size_t i = 0; i < tracks.Items().size(); ++i) {
    Within(fmt::format("track {}", i + 1), [&] { performance.AddTrack(tracks.At(i)); });
  }
  return performance.Render();
}

}  // namespace karvoss
