/*
 * Picks the difficulty table by the mission's mode anew at each call, and returns a reference into
 * that table, not a copy.
 */
#include "vehicles/enemies/difficulty_table.h"

#include "core/config/config_loader.h"
#include "mission/managers/base_manager.h"

namespace karvoss {

const UnitDifficultItem& EnemyRow(int index) {
  const bool gamePlus = MANBaseManager::typeGamePlay == MANLevelBuilder::ETypeConfigLevel::newGame;
  return (gamePlus ? ConfigLoader::EnemyDifficultiGamePlus() : ConfigLoader::EnemyDifficulty())
      ->Items.at(index);
}

}  // namespace karvoss
