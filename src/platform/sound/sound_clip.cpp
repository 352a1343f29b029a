/*
 * Reads sound files through libsndfile. The constructor opens the file only for its length and
 * format; ReadSamples opens it again and decodes the whole of it to 16 bits. Both go through
 * OpenSoundFile, which throws for a file it does not accept.
 */
#include "platform/sound/sound_clip.h"

#include <sndfile.h>

#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace karvoss {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile OpenSoundFile(const std::filesystem::path& file, SF_INFO& info) {
  SoundFile sound(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
  // There is no handle to ask after a failed open, so null asks for the library's last error.
  if (!sound) throw Failure("not a sound: {}", sf_strerror(nullptr));
  if (info.frames <= 0) throw Failure("the sound is empty");
  if (info.channels > 2) throw Failure("the sound has {} channels, more than stereo", info.channels);
  return sound;
}

KV_ASSET(SoundClip, ".wav",
         [](const AssetSource& source) { return std::make_shared<SoundClip>(source.file); });

}  // namespace

SoundClip::SoundClip(std::filesystem::path file) : file_(std::move(file)), name_(file_.stem()) {
  SF_INFO info{};
  OpenSoundFile(file_, info);
  frames_ = info.frames;
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
}

std::vector<int16_t> SoundClip::ReadSamples() const {
  SF_INFO info{};
  const SoundFile sound = OpenSoundFile(file_, info);
  std::vector<int16_t> samples(static_cast<size_t>(frames_ * channels_));
  const auto count = static_cast<sf_count_t>(samples.size());
  // The count is in samples, not frames: 100 stereo frames are 200. Fewer than the constructor was
  // told of is an error.
  if (sf_read_short(sound.get(), samples.data(), count) != count) throw Failure("the sound is cut short");
  return samples;
}

}  // namespace karvoss
