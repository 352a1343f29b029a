/*
 * Mixes the parts of a sound into one or two dry channels and a single mono send for the room.
 * Render works on a copy: it adds the reverberation, evens out the lengths, filters, folds a loop,
 * sets the loudness, and limits the peaks. The order matters, because the level must be measured
 * on what will really be heard. EncodeWav then interleaves the finished channels into bytes.
 */
#include "bake/sound/mixdown.h"

#include <cmath>
#include <cstdint>

#include "platform/log/log.h"
#include "platform/maths/scalar.h"

namespace karvoss {
namespace {

void AddInto(Samples& target, const Samples& source, size_t start, float gain) {
  // Returning before the resize keeps the send empty when no part uses the room, and Render then
  // skips the reverberation.
  if (gain == 0) return;
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

// Each channel has slightly different walls, which is what makes the room sound wide.
Samples Reverberate(const Samples& input, float seconds, size_t channel) {
  constexpr size_t kEchoes[] = {1223, 1409, 1583, 1777, 1949, 2161};
  constexpr size_t kDiffusers[] = {607, 379, 157};
  constexpr float kDullness = 0.35f;
  constexpr float kDiffusion = 0.6f;
  // The second channel's lines are 37 samples longer, which is less than a millisecond.
  const size_t spread = channel * 37;

  Samples output(input.size() + SampleCount(seconds));
  for (const size_t echo : kEchoes) {
    Samples line(echo + spread);
    // Chosen so that the sound falls by 60 dB in the given time, whatever the length of the line.
    // For 0.8 seconds, the line of 1223 samples keeps about 0.79 on each pass.
    const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / (seconds * kSampleRate));
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < output.size(); ++i, slot = slot + 1 == line.size() ? 0 : slot + 1) {
      // The slot is read before it is overwritten, so the echo is one full line old. Only echoes
      // go to the output; the dry sound is already in the channel.
      output[i] += line[slot] / std::size(kEchoes);
      // Keeps 35% of the previous value, so high tones fade sooner than low ones with each pass.
      dulled = LerpUnclamped(line[slot], dulled, kDullness);
      line[slot] = (i < input.size() ? input[i] : 0) + dulled * feedback + kDenormalGuard;
    }
  }
  for (const size_t diffuser : kDiffusers) {
    Samples line(diffuser + spread);
    for (size_t i = 0, slot = 0; i < output.size(); ++i, slot = slot + 1 == line.size() ? 0 : slot + 1) {
      // These all-pass stages run one after the other and smear the echoes in time without
      // favouring any pitch.
      const float stored = output[i] + kDiffusion * line[slot];
      output[i] = line[slot] - kDiffusion * stored;
      line[slot] = stored;
    }
  }
  return output;
}

// Plucked and driven voices leave an offset and a rumble that only waste headroom.
void RemoveRumble(Samples& samples) {
  Filter filter;
  filter.Tune(24, 0.7f);
  for (float& sample : samples) sample = filter.Run(sample + kDenormalGuard).high;
}

void WrapAround(Samples& samples, size_t loop) {
  // The remainder lets a tail longer than the loop wrap several times: with a loop of 100, sample
  // 250 is added to sample 50.
  for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
  samples.resize(loop);
}

float LoudestLevel(const Channels& channels) {
  const size_t window = SampleCount(0.1);
  double loudest = 0;
  for (const Samples& samples : channels) {
    double energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      energy += samples[i] * samples[i];
      // A running sum: the sample that leaves the window is taken off again, so the cost does not
      // depend on the window's length.
      if (i >= window) energy -= samples[i - window] * samples[i - window];
      loudest = std::max(loudest, energy);
    }
  }
  // Divides by the full window even when the clip is shorter, so a very short clip measures as
  // quieter.
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

// Leaves everything below the knee alone and bends the peaks under the ceiling.
float Limited(float sample) {
  constexpr float kKnee = 0.6f;
  constexpr float kCeiling = 0.92f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // The curve leaves the knee with a slope of 1, so there is no corner. A sample of 1.0 comes out
  // at about 0.87.
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

// The game waits out some clips in full, so an inaudible tail is cut off.
void TrimSilence(Channels& channels) {
  constexpr float kAudible = 0.002f;
  // Carries over from channel to channel, so all are cut at the last audible sample of any.
  // Starting at 1 keeps at least one sample.
  size_t end = 1;
  for (const Samples& samples : channels) {
    for (size_t i = end; i < samples.size(); ++i) {
      if (std::abs(samples[i]) > kAudible) end = i + 1;
    }
  }
  const size_t fade = std::min(SampleCount(0.005), end);
  for (Samples& samples : channels) {
    samples.resize(end);
    // Runs backwards from the end, where the factor is 0, so the clip finishes on exact silence.
    for (size_t i = 0; i < fade; ++i)
      samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void Mixdown::Add(const Samples& samples, double seconds, const Placement& placement) {
  const size_t start = SampleCount(seconds);
  // Pan becomes an angle from 0 to a quarter turn, which keeps the summed power constant: the
  // centre gives both sides 0.707.
  const float angle = (placement.pan + 1) * kPi / 4;
  const float shares[] = {std::cos(angle), std::sin(angle)};
  for (size_t channel = 0; channel < dry_.size(); ++channel) {
    AddInto(dry_[channel], samples, start, placement.gain * shares[channel]);
  }
  AddInto(sent_, samples, start, placement.gain * placement.reverb);
}

Channels Mixdown::Render(const Finish& finish) const {
  constexpr float kRumbleTail = 0.1f;
  Channels channels = dry_;
  size_t longest = 0;
  for (size_t channel = 0; channel < channels.size(); ++channel) {
    if (!sent_.empty()) AddInto(channels[channel], Reverberate(sent_, finish.room, channel), 0, 1);
    longest = std::max(longest, channels[channel].size());
  }
  for (Samples& samples : channels) {
    // Parts can leave the channels unequal in length. The extra time lets the filter ring out
    // before the loop is folded.
    samples.resize(longest + SampleCount(kRumbleTail));
    RemoveRumble(samples);
    if (finish.loop > 0) WrapAround(samples, finish.loop);
  }

  const float level = LoudestLevel(channels);
  // Written as a negation so that a level that is not a number fails too.
  if (!(level > 1e-6f)) throw Failure("the sound is silent");
  // One gain for both channels preserves the balance. At -14 dB the target is about 0.2, so a
  // level of 0.1 is doubled.
  const float gain = std::pow(10.f, finish.loudness / 20) / level;
  for (Samples& samples : channels) {
    for (float& sample : samples) sample = Limited(sample * gain);
  }
  // A loop must keep its exact length and an unfaded end, or the seam would be heard.
  if (finish.loop == 0) TrimSilence(channels);
  return channels;
}

std::string EncodeWav(const Channels& channels) {
  constexpr size_t kSampleBytes = 2;
  constexpr size_t kFormatBytes = 16;
  // What follows the size field before the samples: 4 bytes for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header.
  constexpr size_t kHeaderRest = 36;
  constexpr size_t kPlainSamples = 1;
  const size_t frameBytes = channels.size() * kSampleBytes;
  const size_t dataBytes = channels.front().size() * frameBytes;

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderRest + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPlainSamples, 2);
  AppendLittleEndian(bytes, channels.size(), 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
  AppendLittleEndian(bytes, frameBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (size_t i = 0; i < channels.front().size(); ++i) {
    for (const Samples& samples : channels) {
      // Goes through a signed integer because converting a negative float straight to an unsigned
      // type is undefined. The low two bytes are then the signed sample: -0.5 becomes -16383,
      // stored as 01 C0.
      AppendLittleEndian(bytes, static_cast<size_t>(static_cast<int64_t>(samples[i] * INT16_MAX)),
                         kSampleBytes);
    }
  }
  return bytes;
}

}  // namespace karvoss
