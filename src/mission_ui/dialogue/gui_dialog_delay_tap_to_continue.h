#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIDialogueController;

// Brings up "tap to continue" once a step of the dialogue has stood for a while.
class GUIDialogDelayTapToContinue : public Component {
 public:
  // From now on the hint does not wait.
  void ShowAtOnce() { DelaySec = 0; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void NextDialog(int step);

  Ref<Animator> _animation;
  Ref<GUIDialogueController> dialogController;
  float DelaySec = 3;
  std::string TriggerActivator = "Show";

  float TimeToSpawn = 0;
  bool isActive = false;  // Already raised for this step, or not wanted for it.

  KV_FIELDS(GUIDialogDelayTapToContinue, Component, _animation, dialogController, DelaySec, TriggerActivator);
};

}  // namespace karvoss
