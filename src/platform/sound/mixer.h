// The engine's side of OpenAL. Nothing outside this folder needs it.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/maths/vector.h"

namespace karvoss {

class Mixer;
class SoundClip;

// What a voice should be doing now.
struct VoiceState {
  const SoundClip* clip = nullptr;
  float position = 0;  // Seconds. Used only when the voice starts.
  bool moving = false;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  float minDistance = 1;
  float maxDistance = 1;
  Vec3 offset{};  // From the listener, in the listener's axes.
};

// A playback's hold on one of a mixer's voices. Dropping it silences the voice.
class VoiceHandle {
 public:
  // A device runs a little behind the engine's clock, so a sound that has ended is not cut off.
  void LetRingOut();

 private:
  friend class Mixer;
  struct Lease;
  std::shared_ptr<Lease> lease_;
};

class Mixer : public std::enable_shared_from_this<Mixer> {
 public:
  static constexpr int kSampleRate = 44100;

  // Both give nothing when they cannot. There can be one mixer at a time.
  static std::shared_ptr<Mixer> OpenDevice();
  static std::shared_ptr<Mixer> OpenForRendering();

  struct Library;
  explicit Mixer(std::unique_ptr<Library> library);
  ~Mixer();

  // Finds the playback a voice if it has none yet; when all are taken it goes unheard for now.
  void Follow(VoiceHandle& voice, const VoiceState& state);
  // Mixes the next stretch into interleaved stereo. Only for a mixer that was opened for rendering.
  void Render(std::span<float> samples);

 private:
  friend class VoiceHandle;

  void Begin(VoiceHandle& voice, const VoiceState& state);
  unsigned TakeSource();
  unsigned BufferOf(const SoundClip& clip);

  std::unique_ptr<Library> library_;
  std::vector<unsigned> sources_;
  std::vector<unsigned> spare_;  // Some may still be ringing out.
  std::map<std::string, unsigned> buffers_;
};

}  // namespace karvoss
