// The messages that the display, the keys and the finger send to a race.
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "hub/logic_cross_menu.h"
#include "mission/input/input_helper.h"
#include "mission/managers/race_manager.h"
#include "mission/objectives/mission_record.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/storage/settings.h"
#include "services/game_wrapper.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

constexpr int kControlLayouts = 3;

void LoadHub() { MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, true); }

}  // namespace

// At most one of these tests can match. A message such as "Gas" or "Rocket", sent by Touched and
// Swiped below, matches none of them and goes no further than the base class.
void MANRaceManager::OnEventValue(const std::string& message) {
  MANBaseManager::OnEventValue(message);
  if (message == "Reset") RestartMission();
  if (message == "Change") NextControlLayout();
  if (message == "Exit") ExitMission();
  if (message == "Nitro") FireNitro();
}

void MANRaceManager::GamePause() { LogicHUDController::Instance()->ClickHandlerPause(); }

void MANRaceManager::ChangeControlls() {
  ApplyControlLayout();
  LogicHUDController::Instance()->ShowNitroButton(true);
}

// Takes this object's handlers off before deciding whether to add them, so a repeated call never
// leaves Swiped or Touched registered twice. Gestures are attached for layout 0 or below; layouts
// 1 and 2 leave them detached.
void MANRaceManager::ApplyControlLayout() {
  playerManager->SetSwipe(0);
  playerManager->SetTouch(0);
  LogicHUDController::Instance()->ChangeControls(buttonControlls);
  inputs_->OnSwipe.RemoveOwnedBy(this);
  inputs_->OnTouch.RemoveOwnedBy(this);
  if (buttonControlls <= 0) {
    inputs_->OnSwipe += {this, &MANRaceManager::Swiped};
    inputs_->OnTouch += {this, &MANRaceManager::Touched};
  }
  CheckForNitro();
}

void MANRaceManager::NextControlLayout() {
  // Stays within 0 to 2: layout 2 gives (2 + 1) % 3 = 0, which turns the gestures back on.
  buttonControlls = (buttonControlls + 1) % kControlLayouts;
  ProgressCokies::progressGame().controls = buttonControlls;
  ProgressCokies::Commit();
  ChangeControlls();
  LogicHUDController::Instance()->ChangeWeapon(LogicHUDController::Instance()->IsRightWeaponDirection());
}

// Any dir but -1, 0 included, counts as gas. Before the start a touch is dropped whole: neither
// the message nor the touch state gets through.
void MANRaceManager::Touched(int dir) {
  if (!started_) return;
  OnEventValue(dir == -1 ? "Break" : "Gas");
  playerManager->SetTouch(dir);
}

void MANRaceManager::Swiped(int dir) {
  if (started_) OnEventValue(dir == -1 ? "Turel" : "Rocket");
}

void MANRaceManager::RestartMission() {
  if (MANLevelBuilder::Restart(taskId)) {
    MANGameManager::StateChange(MANGameManager::eStates::Game);
  } else if (!MANGameManager::transiting) {  // Unless it went to the garage for the mission's car.
    MANGameManager::StateChange(MANGameManager::eStates::CrossMenu);
    LoadHub();
  }
  GameWrapper::SaveGameSave();
}

void MANRaceManager::ExitMission() {
  LoadHub();
  GameWrapper::SaveGameSave();
  // A location counts as ended after a boss fight, or after a task with endLocation whose progress
  // has rewardBluePrint at exactly 1. ShowResult fills result_, and it is tested before its won is
  // read, so leaving without a result skips the map.
  const bool endedLocation = (task->endLocation && CampaignProgress(taskId).rewardBluePrint == 1) ||
                             taskManager_.currentTask == MANTaskManager::eTypeTask::KillBoss;
  if (endedLocation && result_ && result_->won && MANLevelBuilder::GetGamePlayType()) {
    LogicCrossMenu::Enters.push(GUIUpperPanel::eTypePanel::Map);
    ProgressCokies::progressGame().bossNotify = task->idLocation;
  }
  ProgressCokies::Save();
  Settings::Flush();
}

}  // namespace karvoss
