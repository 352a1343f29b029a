/*
 * Plays voices through OpenAL sources, either on a device or into memory. Follow brings a voice in
 * line with its wanted state, and goes through Begin when the voice has no source yet. Dropping
 * the handle ends its Lease, which puts the source in spare_ for TakeSource to give out again.
 * Sources and buffers are made on demand and kept until the mixer goes.
 */
#include "platform/sound/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/log/log.h"
#include "platform/sound/sound_clip.h"

namespace karvoss {
namespace {

constexpr size_t kMostVoices = 128;
// OpenAL takes no pitch of zero, so zero and negative pitches are raised to this.
constexpr float kLowestPitch = 0.001f;

ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

void Apply(ALuint source, const VoiceState& state) {
  alSourcei(source, AL_LOOPING, state.loop);
  alSourcef(source, AL_GAIN, Clamp01(state.volume));
  alSourcef(source, AL_PITCH, std::max(state.pitch, kLowestPitch));
  alSourcef(source, AL_REFERENCE_DISTANCE, state.minDistance);
  alSourcef(source, AL_MAX_DISTANCE, state.maxDistance);
  // The library's z axis points the other way.
  alSource3f(source, AL_POSITION, state.offset.x, state.offset.y, -state.offset.z);
}

}  // namespace

struct Mixer::Library {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  static std::shared_ptr<Mixer> Start(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto library = std::make_unique<Library>();
    library->device = device;
    library->context = alcCreateContext(device, attributes);
    // On this early return the destructor closes the device and destroys the context if there is
    // one.
    if (!library->context || !alcMakeContextCurrent(library->context)) return nullptr;
    // Full volume up to minDistance, then minDistance divided by the distance, and no further fall
    // beyond maxDistance. With 2 and 10, a sound at 8 has a gain of 0.25 and one at 20 keeps 0.2.
    // OpenAL does this for mono buffers only.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::make_shared<Mixer>(std::move(library));
  }

  ~Library() {
    // The context is released before it is destroyed, and the device closes after its context.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }
};

struct VoiceHandle::Lease {
  std::weak_ptr<Mixer> mixer;
  ALuint source = 0;
  bool ringsOut = false;

  ~Lease() {
    // A handle can outlive its mixer, which has then deleted the source itself.
    const std::shared_ptr<Mixer> owner = mixer.lock();
    if (!owner) return;
    if (!ringsOut) alSourceStop(source);
    owner->spare_.push_back(source);
  }
};

void VoiceHandle::LetRingOut() {
  if (lease_) lease_->ringsOut = true;
}

std::shared_ptr<Mixer> Mixer::OpenDevice() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Library::Start(alcOpenDevice(nullptr), attributes);
}

// Without the limiter, so that a recording shows a mix that is too loud.
std::shared_ptr<Mixer> Mixer::OpenForRendering() {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                               ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
  return Library::Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

Mixer::Mixer(std::unique_ptr<Library> library) : library_(std::move(library)) {}

Mixer::~Mixer() {
  // Sources go before buffers, because OpenAL does not delete a buffer that a source still uses.
  // library_ is destroyed after this body, so the context still exists here.
  for (const ALuint source : sources_) alDeleteSources(1, &source);
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::Follow(VoiceHandle& voice, const VoiceState& state) {
  // A voice whose mixer is gone begins again in this one, at the playback's current position.
  if (!voice.lease_ || voice.lease_->mixer.expired()) return Begin(voice, state);
  const ALuint source = voice.lease_->source;
  Apply(source, state);
  // Only a paused source is started again. One that has reached its end is stopped, and playing it
  // would repeat the sound from the start.
  if (!state.moving) {
    alSourcePause(source);
  } else if (StateOf(source) == AL_PAUSED) {
    alSourcePlay(source);
  }
}

void Mixer::Begin(VoiceHandle& voice, const VoiceState& state) {
  const ALuint buffer = state.moving ? BufferOf(*state.clip) : 0;
  const ALuint source = buffer ? TakeSource() : 0;
  // The voice stays without a lease, so the next Follow tries again.
  if (!source) return;
  voice.lease_ = std::make_shared<VoiceHandle::Lease>();
  voice.lease_->mixer = weak_from_this();
  voice.lease_->source = source;
  // The buffer comes before the offset, which is a place within the attached buffer.
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(source, state);
  alSourcef(source, AL_SEC_OFFSET, state.position);
  alSourcePlay(source);
}

unsigned Mixer::TakeSource() {
  ALuint source = 0;
  // A spare that is still ringing out is passed over. With none silent and 128 sources made, the
  // result is 0.
  const auto silent = std::ranges::find_if(spare_, [](ALuint spare) { return StateOf(spare) != AL_PLAYING; });
  if (silent != spare_.end()) {
    source = *silent;
    spare_.erase(silent);
  } else if (sources_.size() < kMostVoices) {
    alGenSources(1, &source);
    if (source) sources_.push_back(source);
  }
  return source;
}

// A clip that cannot be read is reported once, and has the buffer 0 from then on.
unsigned Mixer::BufferOf(const SoundClip& clip) {
  // The entry is added with 0 before the file is read, which is how a failure is remembered. Clips
  // of the same file share one buffer.
  const auto [entry, isNew] = buffers_.emplace(clip.File(), 0);
  if (!isNew) return entry->second;
  try {
    const std::vector<int16_t> samples = clip.ReadSamples();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, clip.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
  } catch (const Failure& failure) {
    Log::Error("{}: {}", entry->first, failure.what());
  }
  return entry->second;
}

void Mixer::Render(std::span<float> samples) {
  // The library counts stereo frames: 1024 floats are 512 of them.
  alcRenderSamplesSOFT(library_->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace karvoss
