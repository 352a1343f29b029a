// The controller's set-up and its hand-offs to the windows. The hud_*.cpp files beside this one hold the
// rest.
#include "mission_ui/display/logic_hud_controller.h"

#include "mission/managers/base_manager.h"
#include "mission_ui/briefing/gui_briefing_game.h"
#include "mission_ui/common/complete_play_animation.h"
#include "mission_ui/common/mission_shop.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/dialogue/gui_dialogue_controller.h"
#include "mission_ui/display/drive_controls.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/indicators/car_bars.h"
#include "mission_ui/indicators/gui_damage_number.h"
#include "mission_ui/indicators/health_bars.h"
#include "mission_ui/revive/revive_hud_window.h"
#include "platform/scene/search.h"
#include "platform/text/languages.h"

namespace karvoss {
namespace {

constexpr int kRevivePrice = 10;
constexpr float kReviveSeconds = 5;

// The callback is taken by value, so the coroutine keeps its own copy while it is suspended. A
// reference would dangle here, since SetFamilyLost returns long before the frame ends.
Routine CallAtEndOfFrame(Callback<> callback) {
  co_await EndOfFrame();
  callback();
}

}  // namespace

KV_REGISTER(LogicHUDController);

Ref<LogicHUDController> LogicHUDController::Instance() { return SceneInstance<LogicHUDController>(); }

void LogicHUDController::OnStart() {
  // Passes the end of the spawn animation on: CompleteShowHud raises OnCompleteAlphaHud for
  // whoever waits on the display.
  HUD->AnimationSpawn->GetBehaviour<CompletePlayAnimation>()->OnCompleteShow +=
      {this, &LogicHUDController::CompleteShowHud};
  Languages::onChanged += {this, &LogicHUDController::NameMission};
  SetShown({HUD->PauseObject, OptionWindow}, false);
  // Fills run from 0 to 1, so the bar starts full until a first health value comes in.
  SetHpBar(1);
  ListingButton();
  // A scene may have no manager. The two booster events are then left unhooked, and the rest of
  // the set-up still holds.
  if (const Ref<MANBaseManager> manager = MANBaseManager::Instance()) {
    manager->PlayerBoosterFuel += {this, &LogicHUDController::AddFuel};
    manager->PlayerBoosterRocket += {this, &LogicHUDController::AddRocket};
  }
}

// Removal goes by owner, which is why OnStart passes this along with each handler. The manager is
// looked up afresh, because it may already be gone when the display is switched off.
void LogicHUDController::OnDisable() {
  if (const Ref<MANBaseManager> manager = MANBaseManager::Instance()) {
    manager->PlayerBoosterFuel.RemoveOwnedBy(this);
    manager->PlayerBoosterRocket.RemoveOwnedBy(this);
  }
}

// The event belongs to the Languages class and not to an instance in the scene, so it can outlast
// this component. The entry made in OnStart has to be taken out by hand.
void LogicHUDController::OnDestroy() { Languages::onChanged.RemoveOwnedBy(this); }

void LogicHUDController::ListingButton() {
  using Self = LogicHUDController;
  // The button is used without a test for null, so each one listed below must be set in the scene.
  const auto bind = [this](const Ref<UiButton>& button, void (Self::*handler)()) {
    button->onClick += {this, handler};
  };
  bind(HUD->Pause, &Self::ClickHandlerPause);
  bind(HUD->Resume, &Self::ClickHandlerResume);
  bind(HUD->ButtonOption, &Self::ClickHandlerOption);
  bind(HUD->Reset, &Self::RequestRestart);
  bind(HUD->ButtonYesRestart, &Self::ConfirmRestart);
  bind(HUD->ButtonNoRestart, &Self::AreYouSureRestartDisable);
  bind(HUD->Exit, &Self::ClickHandlerAreYouSure);
  bind(AreYouYes, &Self::ClickHandlerExit);
  bind(AreYouNo, &Self::ClickHandlerAreYouNo);
  // The result window's buttons skip the questions: ExitFinich runs the same handler as AreYouYes,
  // the confirmed exit.
  bind(HUD->ResetFinich, &Self::ClickHandlerReset);
  bind(HUD->ExitFinich, &Self::ClickHandlerExit);

  for (const auto& button : {nitro, nitroSwipe}) button->onDown += {this, &Self::ClickHandlerNitro};
  for (const auto& button : {Turrel, Turrel2}) button->onDown += {this, &Self::ClickHandlerTurel};
  for (const auto& button : {rocket, rocket2}) button->onDown += {this, &Self::ClickHandlerRocket};
  // The pedals use onPress, which repeats while held, where the weapons and nitro above use
  // onDown. Both button sets send the same text, so a listener need not know which layout is in
  // use.
  for (const auto& button : {Break, Break2}) button->onPress += {this, [this] { SetValue("Break"); }};
  for (const auto& button : {Gas, Gas2}) button->onPress += {this, [this] { SetValue("Gas"); }};
}

void LogicHUDController::OpenRevive(Callback<bool> reviveAction) {
  // The answer's receiver is stored before the offer opens, so that it is in place however soon
  // the player decides.
  revive->closeRevive = std::move(reviveAction);
  revive->SetRevive(kRevivePrice, kReviveSeconds);
}

void LogicHUDController::ReviveFinishOk(bool) { revive->Close(true); }
void LogicHUDController::OnHpBoosterInRevive() { revive->StopRevive(); }
bool LogicHUDController::ActiveRevive() const { return revive->node->IsActive(); }
void LogicHUDController::BackClickInput() { revive->Close(false); }

void LogicHUDController::SetDialogueWindow(const SCRDialogueBase* dialogue, Callback<> callback) {
  HUD->dialogue->ShowDialogPack(dialogue, std::move(callback));
}

void LogicHUDController::HideDialogue() { HUD->dialogue->ForceClose(); }
void LogicHUDController::DisableBoosterItems() { brifWindows->DisableBoosters(); }
void LogicHUDController::SetFamilyLost(Callback<> callback) { Start(CallAtEndOfFrame(std::move(callback))); }

}  // namespace karvoss
