/*
 * Loads the mines' settings and their icons as two separate tables, each from its own fixed
 * configuration path.
 */
#include "core/config/mine_tables.h"

#include "core/config/config_loader.h"

namespace karvoss {

Found<const SCRMineConfig> SCRMineConfig::Instance() {
  return ConfigLoader::Load<SCRMineConfig>("Config/CNFMineConfig");
}

Found<const SCRMineIconConfig> SCRMineIconConfig::Instance() {
  return ConfigLoader::Load<SCRMineIconConfig>("Config/CNFMineIconConfig");
}

}  // namespace karvoss
