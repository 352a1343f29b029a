#pragma once

#include "platform/reflect/enum_names.h"

namespace karvoss {

// The game mode, which selects the task table and the saved mission list; MANLevelBuilder::ETypeConfigLevel.
// `newGame` is game plus.
KV_ENUM(LevelType, normal, halloween, newGame, bosscarIvent, zovorevad);

}  // namespace karvoss
