// Content rules whose breach would strand the player in the hub.
#include "core/config/config_loader.h"
#include "hub/map/gui_map_points.h"
#include "hub/saloon/gui_transform_layout.h"
#include "platform/resources/content_checks.h"

namespace karvoss {
namespace {

// A breach of the point or the reward rule is logged without ending the check, so one run can
// report several.
void CheckMission(const SCRTasksRelations::TaskItem& task, Ref<Node> hub, const std::string& file) {
  constexpr int kMaps = 2;
  // Hidden nodes are searched too, since the maps need not be showing when the content is checked.
  const auto points = hub->GetAllInChildren<GUIMapPointBase>(Hidden::Include);
  if (std::ranges::count(points, task.id, [](const auto& point) { return point->IdTask(); }) != kMaps) {
    Log::Error("{}: mission {} needs one point on each map", file, task.id);
  }
  hub->GetInChildren<GUITransformLayout>(Hidden::Include)->Giver(task.taskGiver);
  for (const KVRewards::Reward& reward : task.rewardInSalon) {
    if (!ConfigLoader::TypeReward()->FindReward(reward.TypeReward)) {
      Log::Error("mission {}: the saloon has no picture for \"{}\"", task.id, reward.TypeReward);
    }
  }
}

void CheckHub(Ref<Node> root, const std::string& file) {
  // Roots with another name are passed over, so the mission rules run for the hub alone.
  if (root->name != "CrossMenu") return;
  for (const auto& task : ConfigLoader::TaskRelations()->tasks) CheckMission(task, root, file);
}

KV_CONTENT_CHECK(&CheckHub);

}  // namespace
}  // namespace karvoss
