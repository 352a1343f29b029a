#pragma once

#include <vector>

#include "core/config/tasks_relations.h"
#include "core/save/levels.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;
class UiGroup;

// One mission on an event's map.
class GUIEventPointBase : public Component {
 public:
  using TaskItem = SCRTasksRelations::TaskItem;

  // Selects the point of that mission, and no other.
  static void SelectAmong(const std::vector<Ref<GUIEventPointBase>>& points, const TaskItem* task);

  // Takes its look from the save.
  virtual void Initialization() {}
  // For a point whose mission changes from day to day.
  virtual void Initialization(const TaskItem& /*config*/) {}

  virtual const TaskItem* Task() const = 0;
  // Its mission can be played now.
  virtual bool IsWaiting() const = 0;

  bool Selected() const;
  void SetSelected(bool selected);

  void OnStart() override;

  Event<const TaskItem*> OnClickPoint;

 protected:
  void ShowState(float dimmedAlpha) const;
  // Bosses stay bright, as the goal of their map.
  void ShowStateSparingBosses() const;

  int _idTask = 0;  // In the event's own task table.

 private:
  void ClickToPoint() const { OnClickPoint(Task()); }

  Ref<UiButton> _clickPoint;
  Ref<Animator> _animation;  // Runs while the point is selected.
  Ref<UiGroup> _alpha;

  KV_FIELDS(GUIEventPointBase, Component, _idTask, _clickPoint, _animation, _alpha);
};

}  // namespace karvoss
