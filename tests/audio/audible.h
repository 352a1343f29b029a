#pragma once

#include "platform/scene/search.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_source.h"
#include "support/scene_test.h"

namespace karvoss {

// The names of the clips that are playing.
inline std::vector<std::string> Audible() {
  std::vector<std::string> names;
  for (const Ref<SoundSource>& source : FindAll<SoundSource>()) {
    if (source->IsPlaying()) names.push_back(source->clip->Name());
  }
  return names;
}

}  // namespace karvoss
