/*
 * Holds the process's one mixer and, while recording, the mix made so far. OpenDevice and
 * StartRecording each close what was open. Elapse then adds each frame's stretch of sound to the
 * recording; with a device it does nothing, as the device plays by itself.
 */
#include "platform/sound/sound_output.h"

#include <sndfile.h>

#include "platform/log/log.h"
#include "platform/sound/mixer.h"

namespace karvoss {
namespace {

constexpr size_t kChannels = 2;

struct Output {
  std::shared_ptr<Mixer> mixer;
  std::optional<SoundRecording> recording;
  // The fraction of a sample frame left over by the last Elapse.
  double framesOwed = 0;
};

Output output;

float RootMeanSquare(const std::vector<float>& samples, size_t first, size_t stride) {
  double sum = 0;
  size_t count = 0;
  // First 1 with stride 2 visits samples 1, 3, 5 and so on, the right channel. For 0.6 and 0.8 the
  // left level is 0.6, the right 0.8 and the whole about 0.71.
  for (size_t i = first; i < samples.size(); i += stride, ++count) sum += samples[i] * samples[i];
  return count == 0 ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

}  // namespace

double SoundRecording::Seconds() const {
  return static_cast<double>(samples.size()) / (kChannels * Mixer::kSampleRate);
}
float SoundRecording::Level() const { return RootMeanSquare(samples, 0, 1); }
float SoundRecording::LeftLevel() const { return RootMeanSquare(samples, 0, kChannels); }
float SoundRecording::RightLevel() const { return RootMeanSquare(samples, 1, kChannels); }

float SoundRecording::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void SoundRecording::SaveWav(const std::filesystem::path& file) const {
  SF_INFO info{
      .samplerate = Mixer::kSampleRate, .channels = kChannels, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_WRITE, &info),
                                                            &sf_close);
  const auto count = static_cast<sf_count_t>(samples.size());
  if (!sound || sf_write_float(sound.get(), samples.data(), count) != count) {
    throw Failure("Cannot write {}: {}", file.string(), sf_strerror(sound.get()));
  }
}

void SoundOutput::OpenDevice() {
  // The old mixer must go first. Its destructor clears the current OpenAL context, which would
  // otherwise be the new mixer's.
  Close();
  output.mixer = Mixer::OpenDevice();
  if (!output.mixer) Log::Warning("There is no sound device, so the game runs silent.");
}

void SoundOutput::StartRecording() {
  Close();
  output.mixer = Mixer::OpenForRendering();
  if (!output.mixer) throw Failure("The sound library cannot mix into memory.");
  output.recording.emplace();
}

SoundRecording SoundOutput::TakeRecording() {
  if (!output.recording) throw Failure("No sound is being recorded.");
  // An empty recording stays in place, so recording goes on.
  return std::exchange(*output.recording, {});
}

void SoundOutput::Close() { output = {}; }
Mixer* SoundOutput::CurrentMixer() { return output.mixer.get(); }

void SoundOutput::Elapse(double seconds) {
  if (!output.recording) return;
  double frames = 0;
  // Whole frames are mixed now and the rest is carried over. A step of 1/64 second is 689.0625
  // frames: 689 are mixed, and every sixteenth step mixes 690, so the recording does not drift
  // from the clock.
  output.framesOwed = std::modf(output.framesOwed + seconds * Mixer::kSampleRate, &frames);
  std::vector<float>& samples = output.recording->samples;
  const size_t start = samples.size();
  samples.resize(start + static_cast<size_t>(frames) * kChannels);
  // The span is taken after the resize, which may move the samples.
  if (frames > 0) output.mixer->Render(std::span(samples).subspan(start));
}

}  // namespace karvoss
