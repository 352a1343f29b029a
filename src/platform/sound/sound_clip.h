#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace karvoss {

// A mono or stereo sound file. Its samples are read only when an output plays it.
class SoundClip {
 public:
  // Throws when the file is no such sound.
  explicit SoundClip(std::filesystem::path file);

  // The file's name, without folder and extension.
  const std::string& Name() const { return name_; }
  // In seconds.
  float Length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
  int ChannelCount() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  const std::filesystem::path& File() const { return file_; }

  // The channels are interleaved. Throws when the file can no longer be read.
  std::vector<int16_t> ReadSamples() const;

 private:
  std::filesystem::path file_;
  std::string name_;
  int64_t frames_ = 0;
  int channels_ = 0;
  int sampleRate_ = 0;
};

}  // namespace karvoss
