/*
 * Runs the halloween map: a refresh during an open event begins the player's play period if
 * needed, redraws the board and the points, then preselects the first mission still to be won. A
 * tap on a point and that preselection both go through SelectedPoint, which keeps the task that
 * StartMission later marks as started and launches.
 */
#include "events/halloween/gui_halloween_window_controller.h"

#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/progress_game.h"
#include "events/common/widgets.h"
#include "events/halloween/halloween_rules.h"
#include "events/panel/event_actions.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr float kDimmedPointAlpha = 0.6f;

}  // namespace

KV_REGISTER(GUIHalloweenMapPointStandart, GUIHalloweenWindowController);

void GUIHalloweenMapPointStandart::Initialization() { ShowState(kDimmedPointAlpha); }

const SCRTasksRelations::TaskItem* GUIHalloweenMapPointStandart::Task() const {
  return &*ConfigLoader::TaskHalloween()->Task(_idTask);
}

bool GUIHalloweenMapPointStandart::IsWaiting() const { return HalloweenRules::IsMissionWaiting(_idTask); }

void GUIHalloweenWindowController::Initialization() {
  OnClick(_btnGo, {this, &GUIHalloweenWindowController::StartMission});
  OnClick(_buyBluePrint, {this, &GUIHalloweenWindowController::BuyBlueprint});
  for (const Ref<GUIEventPointBase>& point : points) {
    point->Initialization();
    point->OnClickPoint += {this, &GUIHalloweenWindowController::SelectedPoint};
  }
}

int GUIHalloweenWindowController::OpeningMission() const {
  return ConfigLoader::HalloweenEvent()->idMissionOpen;
}

bool GUIHalloweenWindowController::OpenedEvent() const { return HalloweenRules::IsOpen(); }

bool GUIHalloweenWindowController::ActiveEventMission() const { return HalloweenRules::HasMissionWaiting(); }

bool GUIHalloweenWindowController::EventEnded() const { return HalloweenRules::HasEnded(); }

void GUIHalloweenWindowController::Refresh() {
  // A closed event must stop here, since showing its info would begin the play period.
  if (!OpenedEvent()) return;
  ShowHalloweenEventInfo();
  ActiveHalloweenActivePoint();
}

// Begin has to come first: the board reads the event day and the days left from the save, and on
// the first look it is Begin that dates the period.
void GUIHalloweenWindowController::ShowHalloweenEventInfo() const {
  HalloweenRules::Begin();
  board.Show();
  // The day's missions may be newer than the hub: the event has only just begun, or midnight has passed.
  for (const Ref<GUIEventPointBase>& point : points) point->Initialization();
  // The button comes back in SelectedPoint, so it stays hidden when no mission is waiting.
  _btnGo->node->SetActive(false);
}

void GUIHalloweenWindowController::ActiveHalloweenActivePoint() {
  const auto first = std::ranges::find_if(points, &GUIEventPointBase::IsWaiting);
  if (first != points.end()) SelectedPoint((*first)->Task());
}

void GUIHalloweenWindowController::SelectedPoint(const TaskItem* task) {
  _btnGo->node->SetActive(true);
  _selectedTask = task;
  GUIEventPointBase::SelectAmong(points, task);
}

// Without a selected task, or with too little fuel for the chosen car, nothing is marked and no
// level starts.
void GUIHalloweenWindowController::StartMission() {
  if (!_selectedTask || !CanAffordFuel(ProgressCokies::progressGame().choosenCar)) return;
  ProgressCokies::HalloweenEvent().GetMission(_selectedTask->id)->startEvent = true;
  StartSelectedMission(LevelType::halloween);
}

void GUIHalloweenWindowController::BuyBlueprint() const {
  if (OfferMissingBlueprints(Helpers::HALLOWEENEVENTCAR, SCRShopMagazine::eTypeShopBuy::BluePrintCar11))
    OnCloseWindow();
}

}  // namespace karvoss
