// Which of the display's controls and panels are shown.
#include "core/save/progress_game.h"
#include "mission_ui/common/complete_play_animation.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/drive_controls.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/revive/revive_hud_window.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// The values are those of the saved controls setting and of ChangeControls' argument, so their
// order must not change.
enum Scheme { kSwipes, kFirstButtons, kSecondButtons };

int SavedScheme() { return ProgressCokies::progressGame().controls; }

// Each scheme has its own arrow, and only the saved scheme's is shown. Mirroring flips it along x
// instead of using a second picture.
void ShowArrow(Ref<Node> arrow, Scheme scheme, bool mirrored) {
  arrow->SetActive(SavedScheme() == scheme);
  arrow->SetLocalScale({mirrored ? -1 : 1, 1, 1});
}

}  // namespace

void LogicHUDController::ChangeControls(int typeControls) {
  // A value outside the schemes leaves the layout alone. Swipes match neither line below, so both
  // sets of buttons are hidden.
  if (typeControls < kSwipes || typeControls > kSecondButtons) return;
  TypeControlsOne->SetActive(typeControls == kFirstButtons);
  TypeControlsTwo->SetActive(typeControls == kSecondButtons);
}

// There is one nitro button for swipes and one for the button schemes. At most one of them is
// shown, and false hides both.
void LogicHUDController::ShowNitroButton(bool show) {
  SetShown(nitro, show && SavedScheme() != kSwipes);
  SetShown(nitroSwipe, show && SavedScheme() == kSwipes);
}

void LogicHUDController::DisableNitroButton() { SetShown(nitro, false); }

void LogicHUDController::SetNitroProgress(float progress) {
  nitroCooldown->SetProgress(progress);
  nitroSwipeCooldown->SetProgress(progress);
  if (progress >= 1) SetShown(nitro, true);
}

void LogicHUDController::ChangeWeapon(bool isRight) {
  _rigth = isRight;
  // The swipe arrow is mirrored for the left side, the other two for the right.
  ShowArrow(HUD->DirectionWeaponSwipe, kSwipes, !isRight);
  ShowArrow(HUD->DirectionWeapon, kFirstButtons, isRight);
  ShowArrow(HUD->DirectionWeapon1, kSecondButtons, isRight);
}

void LogicHUDController::ShowChangeWeapon(bool value) { SetShown(HUD->ChangeWeapon, value); }
void LogicHUDController::SetRocket(bool enable) { SetShown({rocket, rocket2}, enable); }
void LogicHUDController::SetTurret(bool enable) { SetShown({Turrel, Turrel2}, enable); }
void LogicHUDController::DisableControllsButton() { SetShown({Gas, Break, Turrel, rocket}, false); }
void LogicHUDController::DisableFuelProgress() { HUD->ProgressBarFuel->SetActive(false); }
void LogicHUDController::DisableResetButton() { SetShown(HUD->Reset, false); }

void LogicHUDController::ActiveTypeBoosterWindow(SCRBoosters::ETypeBossters type) {
  // As an unsigned index a negative type becomes huge, so the one comparison covers both ends of
  // the list.
  if (const auto index = static_cast<size_t>(type); index < HUD->Boosters.size())
    HUD->Boosters[index]->SetActive(true);
}

void LogicHUDController::DisableBoosterParent() {
  // Hides the parents and leaves each indicator's own state, so ActiveTypeBoosterWindow alone does
  // not bring an indicator back into view.
  for (const Ref<Node>& indicator : HUD->Boosters) SetShown(ParentOf(indicator), false);
}

// The nitro buttons and the track stand outside the four corners, and a level that is only watched has no
// use for either.
void LogicHUDController::DisableHud() {
  SetShown(
      {ParentOf(HUD->CountRockets), HUD->LeftDown, HUD->LeftUp, HUD->RightDown, HUD->RightUp,
       HUD->AnimationFuel, HUD->VisibleTimer, HUD->AnimatorTimer, HUD->Pause, HUD->AnimationKills,
       ParentOf(HUD->HpBarImage), ParentOf(HUD->TaskParent), nitro, nitroSwipe, ParentOf(HUD->ProgressBar)},
      false);
}

void LogicHUDController::SetTutorialHUD() {
  SetShown({HUD->PauseObject, ParentOf(HUD->ProgressBar), ParentOf(HUD->FuelImage), ParentOf(HUD->textCount),
            HUD->AnimatorTimer, HUD->VisibleTimer, HUD->Pause},
           false);
  DisableBoosterParent();
  DisableControllsButton();
}

void LogicHUDController::SetVisibleTuttorial(bool value, Tip type) {
  HUD->SetVisibleTutorialArrow(value, type);
  // This happens with value false too, so a button stays once its arrow has gone.
  RevealButtonOf(type);
  if (type != Tip::EndTutorial || !value) return;
  Event<>& completion = AnimationTutorialComplete->GetBehaviour<CompletePlayAnimation>()->OnCompleteShow;
  // Clearing first leaves a single handler however often the end of the tutorial is shown;
  // otherwise one completion would call it several times.
  completion.Clear();
  completion += {this, &LogicHUDController::ClickHandlerTutorialEnd};
}

void LogicHUDController::SetVisibleTuttorial2(bool value, Tip type) {
  // EndTutorial belongs to no button and so has no hint to switch.
  if (type == Tip::EndTutorial) return;
  // Indexed by the value of the tip, like the buttons in RevealButtonOf, so both arrays must
  // follow the order of the enum. A tip beyond the fourth entry makes at() throw.
  const std::array hints{HUD->tutorialGas2, HUD->tutorialBreak2, HUD->tutorialTurrel2, HUD->tutorialRocket2};
  hints.at(static_cast<size_t>(type))->SetActive(value);
  RevealButtonOf(type);
}

void LogicHUDController::RevealButtonOf(Tip type) {
  if (type != Tip::EndTutorial)
    SetShown(std::array{Gas, Break, Turrel, rocket}.at(static_cast<size_t>(type)), true);
}

// The alpha comes as a whole number, so in practice it is 0 for hidden or 1 for shown. The spawn
// animation is switched off with it and stays off until EnableSpawn.
void LogicHUDController::SetCanvasAlpha(int c) {
  HUD->groupHud->alpha = static_cast<float>(c);
  HUD->AnimationSpawn->SetEnabled(false);
}

void LogicHUDController::EnableSpawn() {
  HUD->AnimationSpawn->SetEnabled(true);
  Start(ShowNitroEffectsSoon());
}

// The nitro effects follow a second after the spawn animation is switched on.
Routine LogicHUDController::ShowNitroEffectsSoon() {
  co_await Seconds(1);
  SetAllShown(_enableParticleEffectNitro, true);
}

void LogicHUDController::ActiveFinishButton(bool value) {
  // The parent is only ever switched on here; false hides the two buttons and leaves it as it is.
  if (value) SetShown(ParentOf(HUD->ExitFinich), true);
  SetShown({HUD->ExitFinich, HUD->ResetFinich}, value);
}

// Clears the display for the result window; StopDisplay calls it on both ways of ending. An absent
// node has an absent parent, so the double ParentOf does nothing where the fuel image is missing.
void LogicHUDController::DisableObjectHUD() {
  SetShown({TypeControlsOne, TypeControlsTwo, HUD->ComboKills, HUD->TaskParent, HUD->CountRockets,
            HUD->DeathMatchTimer, ParentOf(ParentOf(HUD->FuelImage)), HUD->ParentHpBar, HUD->ProgressBar,
            HUD->Pause, OptionWindow, revive, HUD->HpBarImage, AnimButtonPause, HUD->PauseObject,
            HUD->VisibleTimer, HUD->AnimatorTimer, HUD->AnimationKills},
           false);
  for (const Ref<UiImage>& overlay : HUD->ListAnimation) SetShown(overlay, false);
  SetVisibleTuttorial(false, Tip::Acceleration);
}

}  // namespace karvoss
