#pragma once

#include <cstdint>

#include "bake/sound/mixdown.h"
#include "platform/json/json.h"

namespace karvoss {

// Makes one effect or tune from its description. `instruments` names the lists of voices that it may play.
Channels Synthesise(const Json& sound, const Json& instruments, uint64_t seed);

}  // namespace karvoss
