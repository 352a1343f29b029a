#include "mission_ui/unwired/statistics_sample.h"

#include "core/config/config_loader.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/unwired/list_text.h"

namespace karvoss {

KV_REGISTER(StatisticsSample);

void StatisticsSample::Play() {
  // As the level builder sets them for a mission of the main campaign.
  MANBaseManager::taskId = mission;
  MANBaseManager::typeGamePlay = LevelType::normal;
  MANBaseManager::task = ConfigLoader::TaskRelations()->Task(mission);
  block->node->SetActive(true);
  block->Start(block->SetVisibleStatisticWindow(kills, coins, seconds, won, combos, enemies));
}

}  // namespace karvoss
