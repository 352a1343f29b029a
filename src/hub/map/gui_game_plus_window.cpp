/*
 * Switches the save between the main campaign and game plus, either straight from the hub button
 * or through a window that explains it first. Both ways end in ClickChangeMission, which flips
 * PlayGamePlus before it turns to the hub for the other map. The button's marks are worked out
 * again from the save at each enabling and each press.
 */
#include "hub/map/gui_game_plus_window.h"

#include "core/app/man_input_back_manager.h"
#include "core/save/progress_game.h"
#include "hub/campaign.h"
#include "hub/logic_cross_menu.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUIGamePlusWindow, GUIGameController);

void GUIGamePlusWindow::OnCreate() {
  _btn->onClick += {this, &GUIGamePlusWindow::ClickChangeMission};
  for (const Ref<UiButton>& button : {_btnClose, _closeTint})
    button->onClick += {this, &GUIGamePlusWindow::Close};
}

void GUIGamePlusWindow::OnEnable() {
  MANInputBackManager::Instance()->RegisterAction({this, &GUIGamePlusWindow::Close});
}

void GUIGamePlusWindow::OnDisable() {
  MANInputBackManager::Instance()->DestroyLast({this, &GUIGamePlusWindow::Close});
}

void GUIGamePlusWindow::Show() {
  node->SetActive(true);
  for (const Ref<Node>& part : {_btn->node, _btnStart}) part->SetActive(Campaign::HasEarnedGamePlus());
}

void GUIGamePlusWindow::ClickChangeMission() {
  Close();
  // The window closes in any case, but the mode stays as it was until game plus is earned.
  if (!Campaign::HasEarnedGamePlus()) return;
  bool& playing = ProgressCokies::progressGame().PlayGamePlus;
  playing = !playing;
  const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance();
  hub->SetBriefing(false, 0, LevelType::normal);
  hub->IsInitMap() ? hub->ChangeMap() : hub->ClickHandlerMap(true, true, "");
  hub->ActiveMarkerCrossMenu();
}

void GUIGameController::OnStart() { _btn->onClick += {this, &GUIGameController::OpenWindow}; }

void GUIGameController::OpenWindow() {
  ProgressCokies::progressGame().showGamePlusWindow ? windowGamePlus->ClickChangeMission()
                                                    : windowGamePlus->Show();
  ShowMode();
}

// At most one mark shows: playing game plus hides the other, and with game plus neither played nor
// earned both are hidden.
void GUIGameController::ShowMode() {
  const bool playing = ProgressCokies::progressGame().PlayGamePlus;
  _gamePlusMode->SetActive(playing);
  _activeGamePlus->SetActive(!playing && Campaign::HasEarnedGamePlus());
}

}  // namespace karvoss
