#pragma once

#include "mission/task_type.h"
#include "mission/triggers/tutorial_zone.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class FinishWindow;
class GUIDialogueController;
class HUDFriendHpBar;
class LocalizedText;
class UiButton;
class UiGroup;
class UiImage;
class UiScrollBar;
class UiText;

// The elements of the mission's display, and the changes that concern one element each. LogicHUDController
// drives it, and hides the parents of many of them: each of those needs a holder of its own.
class VisibleHUDManager : public Component {
 public:
  // A bar's parent is its frame.
  Ref<UiImage> HpBarImage, BoosterImage, BorderHealthBar, ProgressBar, FuelImage;
  Ref<UiImage> HpEnemyBar, SupportHpBar, BoosterHpProgress, BoosterFuelProgress;
  std::vector<Ref<UiImage>> ListAnimation;  // Overlays that grow opaque as health falls.

  Ref<UiButton> Pause, Resume, Reset, Exit, ButtonOption, ButtonYesRestart, ButtonNoRestart;
  Ref<UiButton> ResetFinich, ExitFinich;               // Of the result window.
  Ref<UiButton> LeftUp, LeftDown, RightUp, RightDown;  // Only ever hidden; may be absent.

  Ref<UiText> VisibleTimer, DeathMatchTimer, MissionName, MissionNumber, CountRockets, CountRocketFb;
  Ref<UiText> TextCountFuel;  // The price of a restart.
  Ref<UiText> textCount;      // Kills.
  Ref<UiText> damageText;
  Ref<LocalizedText> LocalozadMissionNumber;
  Color ColorNotFuel;

  // One child for each objective: finish, kills, boss, support, time, timed kills.
  Ref<Node> TaskParent, TaskParentPause;
  Ref<Node> PauseObject;
  Ref<Node> AreYouSure;  // Before a restart.
  Ref<Node> ParentHpBar, ParentBox, RocketCountObject, ProgressBarFuel, damageParent;
  Ref<Node> StatPlayer, StatFbUser;  // These follow the player's and the ally's car.
  std::vector<Ref<Node>> Boosters;   // By kind of booster.
  std::vector<Ref<Node>> NitroButtonAnimatorEffect;
  std::vector<Ref<Node>> PauseChest, PauseDificle;  // By box step.
  Ref<Node> DirectionWeapon, DirectionWeapon1, DirectionWeaponSwipe;

  Ref<Node> TutorialParent;
  Ref<Node> tutorialGas, tutorialBrake, tutorialTurret, tutorialRocket, tutorialEndObject;
  Ref<Node> tutorialGas2, tutorialBreak2, tutorialTurrel2, tutorialRocket2;

  Ref<UiScrollBar> MyPos, EnemyPosition, TheftAuto, AllyBar;
  Ref<Animator> AnimationFuel, AnimationSpawn, ComboKills, AnimationKills, AnimatorTimer, AnimatorRocketAdd,
      ChangeWeapon;
  Ref<UiGroup> groupRocket, groupRocket1, groupHud;

  Ref<FinishWindow> FinishResult;
  Ref<HUDFriendHpBar> friendHp;
  Ref<GUIDialogueController> dialogue;

  // The bars' fills, in 0..1. Each is left alone on a display that lacks it.
  void SetHpBar(float value);
  void SetBoosterHpBar(float value);
  void SetFuelBar(float value);
  void SetBoosterFuelBar(float value);
  void SetProgressBar(float value);
  void SetKills(int count, bool withAnim);
  void SetVisibleCountRocket(int count);
  void SetPlayerDamage(int value);
  void SetDeathMatch(bool visible, const std::string& timer);
  void SetVisibleTutorialArrow(bool value, TRGTutorial::eTypeTutorialTip type);
  void SetVisibleComboKills(int count);
  Routine BlickRedHealthBar();

  void SetTaskBar(TaskType task);
  // Takes the kills so far, and shows how many are still needed.
  void SetCountKilsEnemy(int count);

  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void SetDestroyEnemiesChild(int child);

  bool killsEnemy = false;
  int CountKills = 0;      // That the task asks for.
  int LastCountKills = 0;  // Still needed.
  Ref<UiText> needText, needTextPause;
  Ref<LocalizedText> LocalizedMission, LocalizedMissionPause;

  KV_FIELDS(VisibleHUDManager, Component, HpBarImage, BoosterImage, BorderHealthBar, ProgressBar, FuelImage,
            HpEnemyBar, SupportHpBar, BoosterHpProgress, BoosterFuelProgress, ListAnimation, Pause, Resume,
            Reset, Exit, ButtonOption, ButtonYesRestart, ButtonNoRestart, ResetFinich, ExitFinich, LeftUp,
            LeftDown, RightUp, RightDown, VisibleTimer, DeathMatchTimer, MissionName, MissionNumber,
            CountRockets, CountRocketFb, TextCountFuel, textCount, damageText, LocalozadMissionNumber,
            ColorNotFuel, TaskParent, TaskParentPause, PauseObject, AreYouSure, ParentHpBar, ParentBox,
            RocketCountObject, ProgressBarFuel, damageParent, StatPlayer, StatFbUser, Boosters,
            NitroButtonAnimatorEffect, PauseChest, PauseDificle, DirectionWeapon, DirectionWeapon1,
            DirectionWeaponSwipe, TutorialParent, tutorialGas, tutorialBrake, tutorialTurret, tutorialRocket,
            tutorialEndObject, tutorialGas2, tutorialBreak2, tutorialTurrel2, tutorialRocket2, MyPos,
            EnemyPosition, TheftAuto, AllyBar, AnimationFuel, AnimationSpawn, ComboKills, AnimationKills,
            AnimatorTimer, AnimatorRocketAdd, ChangeWeapon, groupRocket, groupRocket1, groupHud, FinishResult,
            friendHp, dialogue);
};

}  // namespace karvoss
