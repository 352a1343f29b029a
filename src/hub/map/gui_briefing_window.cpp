/*
 * Shows a mission's fuel price and starts the mission. SetLevelMision picks the mission, and both
 * the start button and StartLevel end in BeginStart, which runs one routine at a time. That
 * routine plays the fuel animation if the player can pay, then hands the mission to the level
 * builder.
 */
#include "hub/map/gui_briefing_window.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "hub/campaign.h"
#include "hub/logic_cross_menu.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr float kFuelAnimationTime = 0.75f;

const SCRTasksRelations::TaskItem& TaskOf(int id) { return *ConfigLoader::TaskRelations()->Task(id); }

}  // namespace

KV_REGISTER(GUIBriefingWindow);

void GUIBriefingWindow::OnCreate() {
  startBtn->onClick += {this, &GUIBriefingWindow::StartClicked};
  closeBriefing->onClick += {this, [this] { SetActive(false); }};
}

void GUIBriefingWindow::SetActive(bool active) {
  onClose();
  node->SetActive(active);
}

void GUIBriefingWindow::SetLevelMision(int id) {
  idTask = id;
  if (ProgressCokies::levelSave().CountWonLevels() < _countMaxLevel) TutorialMapObject->SetActive(true);
  ProgressCokies::levelSave().GetLevelByID(id);
  fuelPrice->SetActive(MANGameManager::IsNeedFuel(TaskOf(id).task));
  // A price of 5 reads "-5".
  countFuel->text = fmt::format("-{}", Campaign::FuelPrice(TaskOf(id)));
}

void GUIBriefingWindow::StartClicked() {
  MusicManager::SetButtonMusic();
  if (const auto& task = TaskOf(idTask); task.onlyOneCar) {
    if (!ProgressCokies::shop().cars.at(task.needCar).bought) {
      // Without the needed car the player is taken to the garage, and neither the chosen car nor
      // the mission changes.
      return MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
    }
    ProgressCokies::progressGame().choosenCar = task.needCar;
  }
  BeginStart(*this);
}

void GUIBriefingWindow::StartLevel() { BeginStart(*MANGameManager::instance()); }

void GUIBriefingWindow::BeginStart(Component& host) {
  // The host decides how long the routine lives: the window for its own button, the game manager
  // for StartLevel. A second tap during the wait starts nothing.
  if (!starting_.IsRunning()) starting_ = host.Start(AnimationFuel());
}

Routine GUIBriefingWindow::AnimationFuel() {
  // Taken now, because going back during the wait refills the window with mission 0.
  const int id = idTask;
  const LevelType type = typeLevel;
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  const bool needFuel = MANGameManager::IsNeedFuel(TaskOf(id).task);
  const bool canPay = needFuel && progress.countFuel >= Campaign::FuelPrice(TaskOf(id));
  // The exchange comes last so that a start the player cannot pay for leaves the flag unset. With
  // 3 fuel, a price of 5 and no infinite fuel, the animation and the wait are skipped.
  if ((canPay || progress.InfinityFuel) && !std::exchange(PlayAnimation, true)) {
    ShowFuelSpent();
    progress.IndexAlly = id;
    co_await Seconds(kFuelAnimationTime);
  }
  progress.TutorialMapStart = true;
  progress.TapTutorial = false;
  MusicManager::StopAllMusic();
  // Reached whether or not the player could pay. No fuel is deducted in this routine; needFuel
  // goes along with the mission.
  MANLevelBuilder::LoadLevel(id, type, needFuel);
  LogicCrossMenu::Enters = {};
}

void GUIBriefingWindow::ShowFuelSpent() {
  fuelAnim->Play("New State");
  GUIUpperPanel::Instance()->_shopPanelAnimationDownPlay({{GUIShopPanel::eTypePanel::Fuel, 0}});
  MusicManager::StartButtonMap();
}

}  // namespace karvoss
