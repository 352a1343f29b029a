/*
 * Looks up a mission's own tip and loads the video and link tables from fixed paths.
 */
#include "core/config/rule_tables.h"

#include "core/config/config_loader.h"

namespace karvoss {

bool SCRGameConfig::GetTip(int id, int difficulty, int& idTip) const {
  const auto tip = std::ranges::find_if(
      manualTips, [&](const ManualTip& row) { return row.id == id && row.difficulty == difficulty; });
  // Written on a miss too, so a position from an earlier call cannot linger in the caller's
  // variable.
  idTip = tip == manualTips.end() ? -1 : tip->idTip;
  return tip != manualTips.end();
}

Found<const SCRWatchVideo> SCRWatchVideo::Instance() {
  return ConfigLoader::Load<SCRWatchVideo>("Config/CNFWatchVideo");
}

Found<const SCRLinkSettings> SCRLinkSettings::Instance() {
  return ConfigLoader::Load<SCRLinkSettings>("Config/CNFLinkSettings");
}

}  // namespace karvoss
