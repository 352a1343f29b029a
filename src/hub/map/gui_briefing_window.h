#pragma once

#include "mission/level/level_builder.h"

namespace karvoss {

class Animator;
class UiButton;
class UiText;

// The hub's last step before a mission: its fuel price and the start button. The saloon starts its missions
// through this window too, without showing it.
class GUIBriefingWindow : public Component {
 public:
  // Runs `onClose` first, whichever way it switches.
  void SetActive(bool active);
  void SetLevelMision(int id);
  int ActiveIdTask() const { return idTask; }
  // Goes on when the window or the saloon is hidden meanwhile.
  void StartLevel();

  void OnCreate() override;

  Callback<> onClose;
  MANLevelBuilder::ETypeConfigLevel typeLevel = MANLevelBuilder::ETypeConfigLevel::normal;

 private:
  void StartClicked();
  void BeginStart(Component& host);
  Routine AnimationFuel();
  void ShowFuelSpent();

  int _countMaxLevel = 20;  // Won missions from which the hint stays hidden.
  Ref<UiText> countFuel;
  Ref<Animator> fuelAnim;
  Ref<UiButton> startBtn;
  Ref<UiButton> closeBriefing;
  Ref<Node> TutorialMapObject;
  Ref<Node> fuelPrice;

  int idTask = 0;
  bool PlayAnimation = false;  // It plays once; a start after a refused one does not wait again.
  RoutineHandle starting_;

  KV_FIELDS(GUIBriefingWindow, Component, _countMaxLevel, countFuel, fuelAnim, startBtn, closeBriefing,
            TutorialMapObject, fuelPrice);
};

}  // namespace karvoss
