#pragma once

#include "core/config/car_tables.h"
#include "mission/objectives/task_manager.h"
#include "mission/triggers/tutorial_zone.h"
#include "platform/scene/component.h"
#include "vehicles/actors/damage.h"

namespace karvoss {

class Animator;
class Camera;
class CarBars;
class CONDamageActor;
class CONPlayerControlls;
class GUIBossPbr;
class GUIBriefingGame;
class GUIButtonSelect;
class GUICooldownButton;
class GUIDamageNumber;
class MissionShop;
class ReviveHUDWindow;
class UiButton;
class VisibleHUDManager;
struct SCRDialogueBase;

// The one door between a mission and its display, which lives in the scene "HUD" and outlasts the level. The
// mission calls the operations below; the player's commands come back as texts through `SetValue`.
class LogicHUDController : public Component {
 public:
  using Tip = TRGTutorial::eTypeTutorialTip;
  using Ending = MANTaskManager::eTypeOver;

  // Empty outside a mission.
  static Ref<LogicHUDController> Instance();

  // "Gas" and "Break" in every frame while held; "Turel", "Rocket", "Nitro", "Pause", "Resume", "Reset",
  // "Exit", "Change" and "EndTutorial" once.
  Event<const std::string&> SetValue;
  Event<> OnCompleteAlphaHud;  // The display has faded in.
  Ref<CONPlayerControlls> player;

  Ref<VisibleHUDManager> HUD;
  Ref<GUIBriefingGame> brifWindows;  // Still readable after it has closed and destroyed itself.
  Ref<ReviveHUDWindow> revive;
  Ref<MissionShop> shop;

  void SetEvantSetValue(std::string value) { SetValue(value); }
  void ClickedEvent(std::string e) { SetValue(e); }
  void ClickHandlerNitro() { SetValue("Nitro"); }
  void ClickHandlerTurel() { SetValue("Turel"); }
  void ClickHandlerRocket() { SetValue("Rocket"); }
  void ClickHandlerTutorialEnd() { SetValue("EndTutorial"); }

  // --- Windows

  // The answer is true for a revive.
  void OpenRevive(Callback<bool> reviveAction);
  // Accepts, whatever the argument.
  void ReviveFinishOk(bool res);
  // Closes the offer without an answer.
  void OnHpBoosterInRevive();
  bool ActiveRevive() const;
  // Refuses the offer; for the back key.
  void BackClickInput();
  void SetDialogueWindow(const SCRDialogueBase* dialogue, Callback<> callback = {});
  void HideDialogue();
  void DisableBoosterItems();
  // Calls back at the end of the frame.
  void SetFamilyLost(Callback<> callback);

  // --- Layout

  // 0 is swipes without buttons, 1 and 2 are the two sets of buttons.
  void ChangeControls(int typeControls);
  void ShowNitroButton(bool show);
  void DisableNitroButton();
  void SetNitroProgress(float progress);
  void ChangeWeapon(bool isRight);
  bool IsRightWeaponDirection() const { return _rigth; }
  void ShowChangeWeapon(bool value);
  void SetRocket(bool enable);
  void SetTurret(bool enable);
  void DisableControllsButton();
  void ActiveTypeBoosterWindow(SCRBoosters::ETypeBossters type);
  void DisableBoosterParent();
  void DisableHud();
  void SetTutorialHUD();
  void DisableFuelProgress();
  void DisableResetButton();
  // Both also reveal the tip's button, whether the hint is shown or hidden.
  void SetVisibleTuttorial(bool value, Tip type);
  void SetVisibleTuttorial2(bool value, Tip type);
  void SetCanvasAlpha(int c);
  void EnableSpawn();
  void ActiveFinishButton(bool value);
  void DisableObjectHUD();

  // --- Indicators. Places on the track are in 0..1.

  void RegisterPlayerCar(Ref<CONDamageActor> car);
  void RegisterBoosterPlayerCar(float coef);
  void RegisterSupport(Ref<CONDamageActor> car, Ref<CONPlayerControlls> issupportcar);
  void RegisterProgress(Ref<CONDamageActor> car);
  void CreateBossPbr(int bossOrder, Ref<CONDamageActor> actor);
  void UpdateProgressPositions(Ref<Camera> maincam);
  void SetEnemyProgress(float pos);
  void SetProgressBar(float value);
  void SetAllyProgressBar(float value);
  void EnableAllyProgreesBar();
  void SetTheftAutoPosition(float value);
  void ShowTheftAuto(bool show);
  void SetStateTimer(bool stateTimer);
  // The two timers share their memory of the last second: within it a call changes nothing.
  void SetTimer(float sec);
  void SetDeathMatch(float time, bool show);
  void SetKills(int count);
  void SetCountKilsEnemy(int count);
  void SetTaskInHUD();
  void NameMission();
  void ComboKillsVisibleEffect(int value);
  void SetPlayerDamage(int value);
  void SetDamageEnemy(Ref<Node> target, Ref<Camera> camera, float damage, eTypeDamage typeDamage);
  void PeriodDamage();
  void StopPeriod() { takingPeriodDamage = false; }
  void AddFuel();
  void AddRocket();
  void SetCountRocket(int n);
  void SetHpBar(float value);

  // --- Pause, restart and exit

  void ClickHandlerPause();
  void ClickHandlerResume();
  void ClickHandlerOption();
  void ClickHandlerBackInOption();
  void ClickHandlerReset();
  void ClickHandlerExit();
  void ClickHandlerAreYouSure();
  void ClickHandlerAreYouNo();
  void AreYouSureRestartDisable();
  // On the fuel tab. With `backTransition` it later closes at once, without the screen fade.
  void OpenGameShop(Callback<> closeShop, bool backTransition);
  void CloseShop();
  void CloseBackShop();

  // --- The end of the mission

  // Opens the result window, once, unless the player is already leaving. `dm` marks a survival run.
  void SetFinishWindow(Ending type, int countMoney, int countKills, float GameTime, bool WinOrLose,
                       int ComboKills, int countEnemy, bool dm);
  // Credits the mission's coins. What is left of fuel, rockets and health pays nothing.
  void InitStatistik(Ending type, bool isWin, int countMoney, int leftFuel, int leftRocket, int leftHealth,
                     int rewardRocket, int rewardCombo, int rewardFuel, int rewardHealth);
  void SetFinishDM(float currentTime, float bestTime);
  void SetFinishDMKills(float currentTime, float bestTime);
  // Ends the mission on the display, but opens no window.
  Routine FinishAnimation();

  bool PauseAndExit = false;  // A restart or exit was asked for.
  bool pauseActive = false;   // The pause panel is open.
  bool isPause = false;       // Paused, and not resumed since.
  bool blockFinishWindow = false;
  bool animating = false;  // A panel is coming or going.

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ListingButton();
  void CompleteShowHud() { OnCompleteAlphaHud(); }
  void RevealButtonOf(Tip type);
  Routine ShowNitroEffectsSoon();

  // True once for each new second.
  bool TakeNewSecond(float seconds);
  Routine BlinkWhileHurt();
  Routine FlashFuel();

  void RefreshPausePanel();
  void RequestRestart();
  void ConfirmRestart();
  void SendReset() { SetValue("Reset"); }
  Routine SendResetAfterFuelAnimation();
  Routine ClosePausePanel();
  Routine SwapPanels(Ref<Node> from, std::string trigger, Ref<Node> to);

  void StopDisplay();
  void SetSurvivalHeader(const std::string& label, bool isRecord);

  Ref<Node> TypeControlsOne, TypeControlsTwo;
  Ref<GUIButtonSelect> Gas, Break, Turrel, rocket;
  Ref<GUIButtonSelect> Gas2, Break2, Turrel2, rocket2;
  Ref<GUIButtonSelect> nitro, nitroSwipe;
  Ref<GUICooldownButton> nitroCooldown, nitroSwipeCooldown;
  std::vector<Ref<Node>> _enableParticleEffectNitro;
  Ref<Node> AnimButtonPause;  // May be absent.
  Ref<Node> OptionWindow;
  Ref<Node> AreYouSureWindow;  // Before an exit.
  Ref<UiButton> AreYouYes, AreYouNo;
  Ref<Animator> AnimationFuel;  // Of the restart's price.
  Ref<Animator> AnimationTutorialComplete;
  Ref<GUIBossPbr> bossHpBar;
  Ref<CarBars> carBars;
  std::vector<Ref<GUIDamageNumber>> damageNumbers;

  Callback<> OnCloseShop;
  RoutineHandle panelRoutine_;
  RoutineHandle blinking_;
  int LastRockets = -1;
  float lastAlpha = 0;  // Of the overlays that show the damage taken.
  int _lastSec = -1;
  bool takingPeriodDamage = false;
  bool _rigth = false;

  KV_FIELDS(LogicHUDController, Component, HUD, brifWindows, revive, shop, TypeControlsOne, TypeControlsTwo,
            Gas, Break, Turrel, rocket, Gas2, Break2, Turrel2, rocket2, nitro, nitroSwipe, nitroCooldown,
            nitroSwipeCooldown, _enableParticleEffectNitro, AnimButtonPause, OptionWindow, AreYouSureWindow,
            AreYouYes, AreYouNo, AnimationFuel, AnimationTutorialComplete, bossHpBar, carBars, damageNumbers,
            ClickedEvent, ClickHandlerBackInOption);
};

}  // namespace karvoss
