/*
 * Reads a voice from JSON and plays single notes with it. Voice::Play works out how long the note
 * lasts, lets a Sounding produce the raw samples one by one, and then shapes the whole buffer with
 * the envelope. Within a Sounding, Steer sets pitch and filters at intervals and Next runs the
 * tones through the effects in between, so Steer has to come before the first Next. The randomness
 * of a note stems from its seed alone, so equal notes sound equal.
 */
#include "bake/sound/voice.h"

#include <cmath>

#include "platform/log/log.h"

namespace karvoss {
namespace {

// In seconds, for voices that name no release; a sound cut off in the middle of a wave would
// click.
constexpr float kShortestRelease = 0.01f;
// Pitch and filters move in steps of this many samples, too short to hear.
constexpr size_t kControlStep = 16;

// The factor for each sample that takes a level down by 60 dB in that time.
float DecayFactor(float seconds) { return seconds > 0 ? std::pow(0.001f, 1 / (seconds * kSampleRate)) : 1; }

// The list holds ratio, gain and, if wanted, decay: [2, 0.5] is an octave above the note at half
// the level and does not die away.
Voice::Partial ReadPartial(const Json& json) {
  return {json.At(0).AsFloat(), json.At(1).AsFloat(), json.Items().size() > 2 ? json.At(2).AsFloat() : 0};
}

// Without the member the rate stays empty, which Steer and Next take as no wobble.
Voice::Wobble ReadWobble(const Json* json) {
  return json ? Voice::Wobble{Contour(json->At(0)), json->At(1).AsFloat()} : Voice::Wobble{};
}

// A voice while it plays one note, before the envelope.
class Sounding {
 public:
  // Keeps a reference to the voice, which must outlive this object.
  Sounding(const Voice& voice, const Note& note, float duration)
      : voice_(voice), note_(note), duration_(duration) {
    RandomStream chance(note.seed);
    for (const Voice::Partial& partial : voice.partials) {
      // Detuned copies that started together would all cancel at the same moment.
      const float phase = tones_.empty() || voice.wave == Wave::Sine ? 0 : chance.Value();
      tones_.push_back(StartTone(voice.wave, partial, chance.Next(), phase));
    }
    if (voice.modulator) modulator_ = StartTone(Wave::Sine, *voice.modulator, 0, 0);
  }

  void Steer(float time) {
    // Position along the contours, where 1 is the end of the glide: with a glide of 0.5 s, 0.25 s
    // gives 0.5. Without one, the contours stretch over the whole note, release included.
    const float glide = time / (voice_.glide > 0 ? voice_.glide : duration_);
    frequency_ = voice_.pitch ? voice_.pitch.At(glide) : note_.frequency;
    if (voice_.ratio) frequency_ *= voice_.ratio.At(glide);
    if (voice_.vibrato.rate) {
      // The vibrato advances once per control step rather than once per sample, so its rate is
      // multiplied to match: 5 Hz is passed as 80. The tremolo advances with each sample and needs
      // no such factor.
      const float swing = vibrato_.Next(voice_.vibrato.rate.At(glide) * kControlStep);
      frequency_ = Transposed(frequency_, voice_.vibrato.depth * swing);
    }
    if (voice_.tremolo.rate) tremoloRate_ = voice_.tremolo.rate.At(glide);

    const float sweep = time / (voice_.sweep > 0 ? voice_.sweep : duration_);
    if (voice_.low) low_.Tune(voice_.low.At(sweep), voice_.resonance);
    if (voice_.high) high_.Tune(voice_.high.At(sweep), kPlainResonance);
    if (voice_.band) band_.Tune(voice_.band.At(sweep), voice_.resonance);
    if (!voice_.vowels.empty()) mouth_.Shape(voice_.vowels, sweep);
  }

  // The order matters: drive comes before the filters, so that they also shape the overtones that
  // clipping adds. The modulator follows the note's frequency and bends all the tones alike.
  float Next() {
    const float bend = modulator_ ? modulator_->Next(frequency_, 0) : 0;
    float value = 0;
    for (Tone& tone : tones_) value += tone.Next(frequency_, bend);
    if (voice_.drive > 0) value = SoftClip(value * voice_.drive);
    if (!voice_.vowels.empty()) value = mouth_.Run(value);
    if (voice_.band) value = band_.Run(value).band;
    if (voice_.low) value = low_.Run(value).low;
    if (voice_.high) value = high_.Run(value).high;
    // The factor runs between 1 - depth and 1, so a depth of 0.4 dips to 0.6 and never boosts.
    if (voice_.tremolo.rate) value *= 1 - voice_.tremolo.depth * (0.5f + 0.5f * tremolo_.Next(tremoloRate_));
    return value;
  }

 private:
  static constexpr float kPlainResonance = 0.7f;

  struct Tone {
    Oscillator oscillator;
    float ratio, level, decayFactor;

    float Next(float frequency, float bend) {
      constexpr float kInaudible = 1e-5f;
      // A partial above half the sample rate would fold back as a false lower tone. Its level does
      // not decay while it is skipped, so it resumes where it was if the pitch falls again.
      if (level < kInaudible || frequency * ratio > kSampleRate / 2.f) return 0;
      level *= decayFactor;
      return level * oscillator.Next(frequency * ratio, bend);
    }
  };

  static Tone StartTone(Wave wave, const Voice::Partial& partial, uint64_t seed, float phase) {
    return {Oscillator(wave, seed, phase), partial.ratio, partial.gain, DecayFactor(partial.decay)};
  }
  // Stays between -1 and 1 however large the input: 3 becomes 0.75.
  static float SoftClip(float value) { return value / (1 + std::abs(value)); }

  const Voice& voice_;
  Note note_;
  float duration_;
  float frequency_ = 0;
  float tremoloRate_ = 0;
  std::vector<Tone> tones_;
  std::optional<Tone> modulator_;
  Oscillator vibrato_{Wave::Sine, 0, 0};
  Oscillator tremolo_{Wave::Sine, 0, 0.75f};
  Filter low_, high_, band_;
  Mouth mouth_;
};

// The time until the release begins. A dying voice rings out, unless it has a release to damp it.
float GateOf(const Voice& voice, const Note& note) {
  // A fixed length wins over everything, even over how long the note is held.
  if (voice.length > 0) return voice.length;
  if (voice.IsSteady()) {
    // Notes of tracks carry a held time, so this concerns layers that neither give one nor fill a
    // loop.
    if (!note.held) throw Failure("a layer needs a \"length\" or a \"decay\"");
    return *note.held;
  }
  const float ringing = voice.attack + voice.decay;
  // With an attack of 0.01 s, a decay of 0.5 s and a note held for 0.2 s, the gate is 0.2 s if
  // there is a release and 0.51 s if not.
  return voice.release ? std::min(ringing, note.held.value_or(ringing)) : ringing;
}

void ApplyEnvelope(const Voice& voice, float release, Samples& samples) {
  const float decayFactor = DecayFactor(voice.decay);
  // At least one sample, here and for the release, to avoid dividing by zero.
  const size_t attackEnd = std::max<size_t>(SampleCount(voice.attack), 1);
  const auto releaseCount = static_cast<float>(std::max<size_t>(SampleCount(release), 1));
  float dying = 1;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Stops once the rest is negligible, which keeps the factor from shrinking into very slow
    // denormal numbers.
    if (i > attackEnd && dying > 1e-6f) dying *= decayFactor;
    const float rising = std::min(static_cast<float>(i) / static_cast<float>(attackEnd), 1.f);
    const float ending = std::min(static_cast<float>(samples.size() - 1 - i) / releaseCount, 1.f);
    // The level falls from 1 towards sustain; without a decay, dying stays 1 and sustain has no
    // effect. Squaring the ending makes the middle of the release a quarter as loud, and the last
    // sample is exactly zero.
    samples[i] *= voice.gain * rising * LerpUnclamped(voice.sustain, 1, dying) * ending * ending;
  }
}

}  // namespace

Voice::Voice(const Json& json) {
  json.AllowOnly({"wave",    "pitch", "ratio",  "glide",  "partials", "fm",      "vibrato",
                  "tremolo", "drive", "low",    "high",   "band",     "q",       "vowels",
                  "sweep",   "gain",  "length", "attack", "decay",    "sustain", "release"});
  wave = WaveNamed(json.Or("wave", "sine").AsString());
  const std::pair<const char*, Contour*> contours[] = {
      {"pitch", &pitch}, {"ratio", &ratio}, {"low", &low}, {"high", &high}, {"band", &band}};
  for (const auto& [name, field] : contours) *field = Contour(json.Or(name, {}));
  const std::pair<const char*, float*> numbers[] = {
      {"glide", &glide},   {"drive", &drive},   {"q", &resonance}, {"sweep", &sweep},    {"gain", &gain},
      {"length", &length}, {"attack", &attack}, {"decay", &decay}, {"sustain", &sustain}};
  // The field's own default is the fallback, so an absent key leaves it alone.
  for (const auto& [name, field] : numbers) *field = json.Or(name, *field).AsFloat();

  if (const Json* list = json.Find("partials")) {
    for (const Json& partial : list->Items()) partials.push_back(ReadPartial(partial));
  }
  // One plain partial at the note's own frequency; with none, the voice would be silent.
  if (partials.empty()) partials.emplace_back();
  if (const Json* fm = json.Find("fm")) modulator = ReadPartial(*fm);
  // Kept optional, apart from the numbers above, because GateOf treats a missing release
  // differently from any given value.
  if (const Json* seconds = json.Find("release")) release = seconds->AsFloat();
  vibrato = ReadWobble(json.Find("vibrato"));
  tremolo = ReadWobble(json.Find("tremolo"));
  vowels = json.Or("vowels", "").AsString();
}

Samples Voice::Play(const Note& note) const {
  const float fade = release.value_or(kShortestRelease);
  const float duration = GateOf(*this, note) + fade;
  Sounding sounding(*this, note, duration);
  Samples samples(SampleCount(duration));
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i % kControlStep == 0) sounding.Steer(static_cast<float>(i) / kSampleRate);
    samples[i] = sounding.Next();
  }
  ApplyEnvelope(*this, fade, samples);
  return samples;
}

}  // namespace karvoss
