/*
 * Links the points on a stage's map to their tournament missions and reports which one is chosen.
 * A tap and the automatic choice both end in ClickToMapPoint, which marks the point before it
 * raises OnClickPoint. Taps arrive only after Initialization has connected the points.
 */
#include "events/tournament/gui_boss_points_map.h"

#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/save/progress_game.h"
#include "events/panel/event_actions.h"

namespace karvoss {

KV_REGISTER(GUIBossCarPoint, GUIBossPointsMap);

const GUIBossCarPoint::TaskItem* GUIBossCarPoint::Task() const {
  return &*ConfigLoader::TaskBossEvent()->Task(_idTask);
}

bool GUIBossCarPoint::IsWaiting() const {
  return IsPlayable(*ProgressCokies::levelBossCar().GetLevelByID(_idTask, LevelType::bosscarIvent));
}

Ref<GUIBossPointsMap> GUIBossPointsMap::ShowCurrent(const std::vector<Ref<GUIBossPointsMap>>& maps) {
  const int stage = ProgressCokies::progressGame().levelBossCarEvent;
  // HasTournament is asked first, so a stage without a tournament yields null and never indexes
  // maps; the loop below then hides them all.
  const Ref<GUIBossPointsMap> current =
      SCRBossCarsEvents::Instance()->HasTournament(stage) ? maps.at(stage) : nullptr;
  for (const Ref<GUIBossPointsMap>& map : maps) map->node->SetActive(map == current);
  return current;
}

void GUIBossPointsMap::Initialization() {
  const Callback<const TaskItem*> select{this, &GUIBossPointsMap::ClickToMapPoint};
  for (const Ref<GUIEventPointBase>& point : points) {
    point->Initialization();
    // Initialization can run at each opening; without this test a second run would make one tap
    // report twice.
    if (!point->OnClickPoint.Contains(select)) point->OnClickPoint += select;
  }
}

void GUIBossPointsMap::ActiveSelectedActivePoint() {
  const auto first = std::ranges::find_if(points, &GUIEventPointBase::IsWaiting);
  if (first != points.end()) ClickToMapPoint((*first)->Task());
}

void GUIBossPointsMap::ClickToMapPoint(const TaskItem* task) {
  GUIEventPointBase::SelectAmong(points, task);
  OnClickPoint(task);
}

}  // namespace karvoss
