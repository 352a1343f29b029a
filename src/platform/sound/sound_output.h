#pragma once

#include <filesystem>
#include <vector>

namespace karvoss {

class Mixer;

// A stretch of the mix.
struct SoundRecording {
  std::vector<float> samples;  // Left and right in turn. Beyond 1, the mix would clip.

  double Seconds() const;
  float Peak() const;
  // The root mean square of the channels, and of each.
  float Level() const;
  float LeftLevel() const;
  float RightLevel() const;
  // Throws when the file cannot be written.
  void SaveWav(const std::filesystem::path& file) const;
};

// Where the mix goes: nowhere until a device or a recording is opened. It belongs to the process, and stays
// open when the game is restarted within it.
class SoundOutput {
 public:
  // Without a device this logs a warning and the game runs silent.
  static void OpenDevice();
  // Mixes into memory instead, in step with the frames. Sounds that are playing carry on in it.
  static void StartRecording();
  // What has been mixed since the start or the last call.
  static SoundRecording TakeRecording();
  static void Close();

 private:
  friend class SoundPlayback;
  static Mixer* CurrentMixer();
  static void Elapse(double seconds);
};

}  // namespace karvoss
