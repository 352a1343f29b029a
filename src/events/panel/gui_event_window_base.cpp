/*
 * Runs what all event pages share: showing, locking, the fuel check and the start of a mission.
 * Derived windows supply the opening mission and the refresh.
 */
#include "events/panel/gui_event_window_base.h"

#include "core/config/config_loader.h"
#include "events/panel/event_actions.h"
#include "platform/animation/animator.h"
#include "platform/text/format.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIEventWindowBase);

bool GUIEventWindowBase::EventIsClose() const { return !IsCampaignMissionWon(OpeningMission()); }

int GUIEventWindowBase::OpenWithLevel() const {
  // The id only finds the mission; the number shown to players is its indexMission.
  return ConfigLoader::TaskRelations()->Task(OpeningMission())->indexMission;
}

void GUIEventWindowBase::SetActiveWindow(bool shown) {
  // Refreshing first means the page does not appear with old contents.
  if (shown) Refresh();
  InitializationLockedWindow();
  node->SetActive(shown);
}

void GUIEventWindowBase::InitializationLockedWindow() const { localizedLockedText->FillIn(OpenWithLevel()); }

void GUIEventWindowBase::SetLockEventWindow(bool locked) {
  parentLocked->SetActive(locked);
  if (!locked) return;
  // Hidden children are included, so one shown later does not start moving.
  for (const Ref<Animator>& animator : node->GetAllInChildren<Animator>(Hidden::Include))
    animator->SetEnabled(false);
  for (const Ref<Node>& object : _disableLockedObject) object->SetActive(false);
}

bool GUIEventWindowBase::CanAffordFuel(int car) const {
  if (!OfferMissingFuel(car)) return true;
  OnCloseWindow();
  return false;
}

void GUIEventWindowBase::StartSelectedMission(LevelType type) const {
  // Needs a selected mission, so callers check for null first.
  LoadEventMission(_selectedTask->id, type);
  OnStartTypeLevel(type);
}

}  // namespace karvoss
