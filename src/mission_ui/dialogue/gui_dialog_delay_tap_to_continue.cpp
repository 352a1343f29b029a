#include "mission_ui/dialogue/gui_dialog_delay_tap_to_continue.h"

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
  if (TimeToSpawn == 0 && !std::exchange(isActive, true)) _animation->SetTrigger(TriggerActivator);
}

void GUIDialogDelayTapToContinue::NextDialog(int) {
  _animation->Rebind();
  isActive = false;
  TimeToSpawn = DelaySec;
}

}  // namespace karvoss
