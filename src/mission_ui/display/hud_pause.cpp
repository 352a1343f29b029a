// The pause panel, and the ways to leave or restart a mission. Game time stands meanwhile.
#include "audio/audio_manager.h"
#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/save/levels.h"
#include "mission/level/level_builder.h"
#include "mission_ui/common/mission_shop.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"

namespace karvoss {
namespace {

using State = MANGameManager::eStates;
using Self = LogicHUDController;

}  // namespace

void LogicHUDController::ClickHandlerPause() {
  const State state = MANGameManager::CurrentState();
  // The result and revive windows must not be covered by the pause panel.
  if (state == State::FinishWin || state == State::Revive) return;
  MusicManager::Pause();
  MusicManager::SetButtonMusic();
  isPause = true;
  HUD->TutorialParent->SetActive(false);
  SetAllShown(HUD->NitroButtonAnimatorEffect, false);
  RefreshPausePanel();
  // A second call while paused only refreshes the panel's contents. Going on would add to the back
  // stack and start the panel again.
  if (pauseActive) return;

  // The panel may still be on its way out, and would then vanish from a paused game.
  panelRoutine_.Stop();
  // The stopped routine would have lowered this flag itself; left up, it would make Resume and the
  // options button ignore every press.
  animating = false;
  HUD->PauseObject->SetActive(false);

  // The state was read before the change to Pause below. A pause during the briefing gets no back
  // action.
  if (state != State::BriefGame) AddBackAction({this, &Self::ClickHandlerResume});
  MANGameManager::StateChange(State::Pause);
  HUD->TaskParent->SetActive(false);
  pauseActive = true;
  HUD->PauseObject->SetActive(true);
  SetValue("Pause");
}

void LogicHUDController::RefreshPausePanel() {
  const bool alwaysLastBox = MANLevelBuilder::HalloweenMission() || MANLevelBuilder::Zovorevad();
  // Those two kinds of mission show the last box whatever the current step is.
  const int step = alwaysLastBox ? ProgressCokies::Levels::kLastBoxStep : running_mission::BoxStep();
  ShowOnly(HUD->PauseChest, step);
  ShowOnly(HUD->PauseDificle, step);

  const running_mission::RestartPrice price = running_mission::PriceOfRestart();
  // A charged price of 5 reads "-5", an uncharged one "0".
  HUD->TextCountFuel->text = price.isCharged ? fmt::format("-{}", price.fuel) : "0";
  if (!price.isTooHigh) return;
  HUD->TextCountFuel->color = HUD->ColorNotFuel;
  for (const Ref<UiText>& label : HUD->Reset->node->GetAllInChildren<UiText>())
    label->color = HUD->ColorNotFuel;
}

void LogicHUDController::ClickHandlerResume() {
  if (animating) return;
  // An open exit question goes too, along with its back action, which would otherwise stay on the
  // stack in the running game.
  ClickHandlerAreYouNo();
  SetShown({HUD->TaskParent, HUD->TutorialParent}, true);
  isPause = pauseActive = false;
  RemoveBackAction({this, &Self::ClickHandlerResume});
  MusicManager::Resume();
  MusicManager::SetButtonMusic();
  MANGameManager::StateChange(State::Game);
  // The game is already running while the panel closes; the routine is kept so that a new pause
  // can stop it.
  panelRoutine_ = Start(ClosePausePanel());
  SetValue("Resume");
}

Routine LogicHUDController::ClosePausePanel() {
  if (!HUD->PauseObject->IsActive()) co_return;
  animating = true;
  const Ref<Animator> animator = HUD->PauseObject->Get<Animator>();
  animator->SetTrigger("CloseWindow");
  co_await RealSeconds(animator->StateLength());
  HUD->PauseObject->SetActive(false);
  animating = false;
}

void LogicHUDController::ClickHandlerOption() {
  if (animating) return;
  ClickHandlerAreYouNo();
  MANGameManager::StateChange(State::Settings);
  panelRoutine_ = Start(SwapPanels(HUD->PauseObject, "Subwindow", OptionWindow));
  // This lies on the stack above the pause panel's own action, so the back key first returns to
  // the panel and only then resumes.
  AddBackAction({this, &Self::ClickHandlerBackInOption});
}

void LogicHUDController::ClickHandlerBackInOption() {
  // Before the window has come, its animator would never answer.
  if (animating) return;
  RemoveBackAction({this, &Self::ClickHandlerBackInOption});
  MANGameManager::StateChange(State::Pause);
  panelRoutine_ = Start(SwapPanels(OptionWindow, "OptionsBackOrSubwindow", HUD->PauseObject));
}

// Closes one panel and then opens the other, with animating raised so that presses in between are
// ignored. The arguments are taken by value because the routine goes on after the caller has
// returned.
Routine LogicHUDController::SwapPanels(Ref<Node> from, std::string trigger, Ref<Node> to) {
  animating = true;
  const Ref<Animator> animator = from->Get<Animator>();
  animator->SetTrigger(trigger);
  // The length of the next state is known only once the trigger has begun a transition. An
  // animator that is not running also ends the wait, or animating would stay up for good.
  co_await Until([=] { return animator->IsInTransition() || !animator->IsRunning(); });
  co_await RealSeconds(animator->NextStateLength());
  from->SetActive(false);
  to->SetActive(true);
  animating = false;
}

void LogicHUDController::RequestRestart() {
  // With too little fuel the shop opens instead of the question, and the restart is sent when the
  // shop closes.
  if (running_mission::PriceOfRestart().isTooHigh) return OpenGameShop({this, &Self::SendReset}, true);
  AddBackAction({this, &Self::AreYouSureRestartDisable});
  HUD->AreYouSure->SetActive(true);
}

void LogicHUDController::AreYouSureRestartDisable() {
  RemoveBackAction({this, &Self::AreYouSureRestartDisable});
  HUD->AreYouSure->SetActive(false);
}

void LogicHUDController::ConfirmRestart() {
  AreYouSureRestartDisable();
  ClickHandlerReset();
}

void LogicHUDController::ClickHandlerReset() {
  MusicManager::StopAllMusic();
  AudioManager::instance()->SetSoundVolume(0);
  ClickHandlerAreYouNo();
  // Lowering blockFinishWindow does not let a result window in, since PauseAndExit blocks it from
  // here on.
  pauseActive = blockFinishWindow = false;
  PauseAndExit = true;
  // From the pause panel the fuel animation plays first, so the restart is sent after the lines
  // below have run. Outside a pause it is sent at once, or after the shop if the price is too
  // high.
  if (isPause) {
    Start(SendResetAfterFuelAnimation());
  } else if (running_mission::PriceOfRestart().isTooHigh) {
    return OpenGameShop({this, &Self::SendReset}, true);
  } else {
    SendReset();
  }
  AdvertWrapper::instance()->RefreshFinishX2();
  MusicManager::SetButtonMusic();
}

Routine LogicHUDController::SendResetAfterFuelAnimation() {
  AnimationFuel->SetTrigger("Fuel");
  co_await RealSeconds(AnimationFuel->StateLength());
  SendReset();
}

void LogicHUDController::ClickHandlerAreYouSure() {
  AddBackAction({this, &Self::ClickHandlerAreYouNo});
  AreYouSureWindow->SetActive(true);
}

// Also called by resume, options and restart, whether or not the question is open.
void LogicHUDController::ClickHandlerAreYouNo() {
  RemoveBackAction({this, &Self::ClickHandlerAreYouNo});
  AreYouSureWindow->SetActive(false);
}

void LogicHUDController::ClickHandlerExit() {
  pauseActive = blockFinishWindow = false;
  PauseAndExit = true;
  SetValue("Exit");
  AdvertWrapper::instance()->RefreshFinishX2();
}

// The shop is opened inside the transition, after this call may have returned, so the callback is
// captured by value. It runs when the shop closes.
void LogicHUDController::OpenGameShop(Callback<> closeShop, bool backTransition) {
  MANGameManager::Transition({this, [=, this] {
                                shop->Open(MissionShop::Page::Fuel);
                                shop->onClosed += {this, &Self::CloseShop};
                                shop->SetClosesAtOnce(backTransition);
                                OnCloseShop = closeShop;
                                AddBackAction({this, &Self::CloseBackShop});
                              }});
}

// The back key only closes the shop; the clean-up follows through onClosed, the same way as for
// any other closing.
void LogicHUDController::CloseBackShop() { shop->Close(); }

void LogicHUDController::CloseShop() {
  RemoveBackAction({this, &Self::CloseBackShop});
  // OpenGameShop subscribes each time, so without this a later closing would run CloseShop more
  // than once.
  shop->onClosed -= {this, &Self::CloseShop};
  OnCloseShop();
  shop->SetClosesAtOnce(false);
}

}  // namespace karvoss
