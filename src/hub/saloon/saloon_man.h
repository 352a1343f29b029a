#pragma once

#include "hub/campaign.h"
#include "hub/saloon/gui_transform_layout.h"
#include "hub/saloon/saloon_rewards.h"

namespace karvoss {

class GiverDialog;
class GUIBossProgress;
class GUIButtonMine;

// The saloon, where missions are taken and their rewards collected. While any reward waits, only the givers
// who hold one are there.
class SaloonMan : public Component {
 public:
  // The next time that missions are offered, this mission's giver speaks up by itself.
  void RequestGiverOf(int idMission) { IdOpenTaskGiver = idMission; }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int LEVELDISABLETUTORIALSALOON = 20;  // Won missions from which no hint shows.

  void RefrashTaskGiver();
  bool IsSaloonReward();
  void SetTaskGiver();
  void ScheduleOpening(int giver);
  Routine WaitForTime(int giver);

  void TaskGiverClicked(int index, bool reverse);
  void OpenDialog(int giver);
  void SetBossPbr();
  void CloseDialogWindow();
  void HideDialog();
  void RefrashTextFuel();

  void Accept();
  void ClickedTaskGiver();
  void ClickHandlerRewardInMission();
  void GetMyDailyReward();
  void FinishCollecting(const SaloonRewards::Outcome& outcome);
  Routine ToGarage();
  Routine WaitToOpenMines(int idMission);

  void StartHints(const ProgressCokies::Levels& wins);
  Routine TutorialClick();
  void HideHints();

  Ref<GUITransformLayout> transformLayout;
  Ref<GUISaloonTaskGiverInfo> TaskGiver;  // The one with the daily work.
  Ref<GiverDialog> dialogWindow;
  Ref<UiButton> closeBtn;
  Ref<UiButton> closeBtnTab;
  Ref<Node> TutorialSaloonMission;
  Ref<Node> TutorialSaloonReward;
  Ref<GUIBossProgress> bossPbr;
  Ref<GUIButtonMine> _mineButton;
  bool _exactorMission = false;   // The hint also points at the daily giver.
  bool _exactorComplete = false;  // No giver speaks up by itself.

  std::vector<Mission> tasks_;               // On offer, or in reward mode those whose reward waits.
  std::optional<Mission> selectedGiverTask;  // None for the daily reward.
  std::optional<int> IdOpenTaskGiver;
  GUISaloonTaskGiverInfo::ETypeIndication chosenIndication_{};
  bool _isReward = false;
  bool _isAutoOpen = false;
  bool _toGarage = false;
  float _timeLoadNextDialog = 0;  // Seconds before a giver speaks up.
  RoutineHandle _loadAutoOpenWindows;
  RoutineHandle _tutorialTapTaskGiver;

  KV_FIELDS(SaloonMan, Component, transformLayout, TaskGiver, dialogWindow, closeBtn, closeBtnTab,
            TutorialSaloonMission, TutorialSaloonReward, bossPbr, _mineButton, _exactorMission,
            _exactorComplete);
};

}  // namespace karvoss
