/*
 * Counts down in unscaled time from the start of each dialogue step and fires the animator's
 * trigger once when the count runs out; a new step rewinds the animator and starts the count
 * again.
 */
#include "mission_ui/dialogue/gui_dialog_delay_tap_to_continue.h"

#include "garage/model/gui_garage_model.h"
#include "mission_ui/dialogue/gui_dialogue_controller.h"
#include "platform/animation/animator.h"

namespace karvoss {

KV_REGISTER(GUIDialogDelayTapToContinue);

void GUIDialogDelayTapToContinue::OnEnable() {
  dialogController->OnDialogueNext += {this, &GUIDialogDelayTapToContinue::NextDialog};
  NextDialog(0);
}

void GUIDialogDelayTapToContinue::OnDisable() { dialogController->OnDialogueNext.RemoveOwnedBy(this); }

void GUIDialogDelayTapToContinue::OnFrame() {
  TimeToSpawn = std::max(TimeToSpawn - Time::UnscaledDelta(), 0.f);
  // The exchange marks the step as raised, so the trigger fires in a single frame.
  if (TimeToSpawn == 0 && !std::exchange(isActive, true)) _animation->SetTrigger(TriggerActivator);
}

void GUIDialogDelayTapToContinue::NextDialog(int step) {
  _animation->Rebind();
  // These steps of the upgrade tutorial wait for a tap on something else.
  isActive =
      GUIGarageModel::ShowTutorial == GUIDataTutorial::eTypeTurorial::upgradeCar && step >= 1 && step <= 3;
  TimeToSpawn = DelaySec;
}

}  // namespace karvoss
