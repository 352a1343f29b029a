#pragma once

#include "platform/reflect/enum_names.h"

namespace karvoss {

// A mission's objective; MANTaskManager::eTypeTask. It has a header of its own because the tables and the
// save need it.
KV_ENUM(TaskType, ToFinish, Support, KillBoss, Time, KillEnemies, KillEnemiesByTime, RescueFriend, TheftAuto,
        DeatchMatch);

}  // namespace karvoss
