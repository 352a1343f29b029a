/*
 * Keeps a map point's look and its clicks in step with its mission. Derived points say which
 * mission they hold and whether it waits; the enabled state of the animator is itself the record
 * of selection, with no separate flag.
 */
#include "events/panel/gui_event_point_base.h"

#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"

namespace karvoss {
namespace {

constexpr float kDimmedAlpha = 0.35f;

}  // namespace

KV_REGISTER(GUIEventPointBase);

void GUIEventPointBase::SelectAmong(const std::vector<Ref<GUIEventPointBase>>& points, const TaskItem* task) {
  // Missions are compared by address, so `task` must point into the same table. Null deselects
  // every point.
  for (const Ref<GUIEventPointBase>& point : points) point->SetSelected(task && point->Task() == task);
}

void GUIEventPointBase::OnStart() { _clickPoint->onClick += {this, &GUIEventPointBase::ClickToPoint}; }

bool GUIEventPointBase::Selected() const { return _animation->IsEnabled(); }

void GUIEventPointBase::SetSelected(bool selected) {
  // Rewinds before stopping, or the point would freeze in the middle of its animation.
  if (Selected() && !selected) _animation->Rebind();
  _animation->SetEnabled(selected);
}

void GUIEventPointBase::ShowState(float dimmedAlpha) const {
  _clickPoint->interactable = IsWaiting();
  _alpha->alpha = _clickPoint->interactable ? 1 : dimmedAlpha;
}

void GUIEventPointBase::ShowStateSparingBosses() const {
  ShowState(Task()->task == TaskType::KillBoss ? 1 : kDimmedAlpha);
}

}  // namespace karvoss
