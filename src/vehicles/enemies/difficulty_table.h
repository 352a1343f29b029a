#pragma once

#include "core/config/scr_defficile_level.h"

namespace karvoss {

// A row of the running mission's table: that of game plus, or else the normal one. A bad index throws.
const UnitDifficultItem& EnemyRow(int index);

}  // namespace karvoss
