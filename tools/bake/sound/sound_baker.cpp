// Bakes recipes/sounds: each member of a recipe becomes the clip "Audio/Clips/NAME".

#include "bake/baker.h"
#include "bake/sound/synthesiser.h"

namespace karvoss {
namespace {

// A sound keeps its noise when its neighbours change.
uint64_t SeedOf(std::string_view name) {
  uint64_t seed = 0;
  for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
  return seed;
}

void BakeSounds(BakeJob& job) {
  const Json recipe = job.Recipe();
  const Json instruments = job.ReadJson("sounds/_instruments.json");
  for (const auto& [name, sound] : recipe.Members()) {
    const Channels channels = Within(name, [&] { return Synthesise(sound, instruments, SeedOf(name)); });
    job.Write("Audio/Clips/" + name + ".wav", EncodeWav(channels));
  }
}

KV_BAKER("sounds", BakeSounds);

}  // namespace
}  // namespace karvoss
