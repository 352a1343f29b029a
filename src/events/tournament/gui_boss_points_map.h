#pragma once

#include <vector>

#include "events/panel/gui_event_point_base.h"

namespace karvoss {

class GUIBossCarPoint : public GUIEventPointBase {
 public:
  void Initialization() override { ShowStateSparingBosses(); }
  const TaskItem* Task() const override;
  bool IsWaiting() const override;

 private:
  using GUIEventPointBase::Initialization;
};

// The map of one stage of the tournament.
class GUIBossPointsMap : public Component {
 public:
  using TaskItem = SCRTasksRelations::TaskItem;

  // Shows the map of the stage in play, and none once the tournament has ended. Returns it.
  static Ref<GUIBossPointsMap> ShowCurrent(const std::vector<Ref<GUIBossPointsMap>>& maps);

  void Initialization();
  // Selects the first mission that can be played, if there is one.
  void ActiveSelectedActivePoint();

  Event<const TaskItem*> OnClickPoint;

 private:
  void ClickToMapPoint(const TaskItem* task);

  std::vector<Ref<GUIEventPointBase>> points;

  KV_FIELDS(GUIBossPointsMap, Component, points);
};

}  // namespace karvoss
