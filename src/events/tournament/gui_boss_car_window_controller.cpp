/*
 * Runs the tournament page, where one saved stage number decides the car and the missions.
 * Initialization wires the buttons and maps, Refresh redraws the page from the save before each
 * showing, and a click on a map point selects the mission that the go button will start. Starting
 * needs enough fuel and the stage's car; what is lacking leads to the shop or to a refusal
 * animation.
 */
#include "events/tournament/gui_boss_car_window_controller.h"

#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "events/common/widgets.h"
#include "events/panel/event_actions.h"
#include "events/tournament/gui_boss_points_map.h"
#include "garage/model/gui_garage_model.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using TaskItem = SCRTasksRelations::TaskItem;

constexpr float kGoAlphaWithoutCar = 0.6f;

int Stage() { return ProgressCokies::progressGame().levelBossCarEvent; }

// The tournament is over once the stage number has no entry in the table.
bool IsUnderWay() { return SCRBossCarsEvents::Instance()->HasTournament(Stage()); }

int StageCar() { return SCRBossCarsEvents::Instance()->GetIdsAndCar(Stage()).car; }

// Checks that the stage exists before asking for its car, so callers may use this after the last
// stage too.
bool IsStageCarReady() { return IsUnderWay() && HasAllBlueprints(StageCar()); }

bool OwnsStageCar() { return ProgressCokies::shop().cars.at(StageCar()).bought; }

std::vector<const TaskItem*> StageMissions() { return SCRBossCarsEvents::GetTaskFromLevel(Stage()); }

// Gives the saved record itself, not a copy, as StartMission writes to it.
ProgressCokies::Levels::LevelsItem& RecordOf(const TaskItem* task) {
  return *ProgressCokies::levelBossCar().GetLevelByID(task->id, LevelType::bosscarIvent);
}

bool IsWon(const TaskItem* task) { return RecordOf(task).won; }

bool IsWaiting(const TaskItem* task) { return IsPlayable(RecordOf(task)); }

}  // namespace

KV_REGISTER(GUIBossCarWindowController);

void GUIBossCarWindowController::Initialization() {
  OnClick(_btnGo, {this, &GUIBossCarWindowController::StartMission});
  OnClick(_buyCar, {this, &GUIBossCarWindowController::BuyBlueprint});
  OnClick(_clientToGarage, {this, &GUIBossCarWindowController::GoToCurrentCar});
  for (const Ref<GUIBossPointsMap>& map : maps) {
    map->Initialization();
    map->OnClickPoint += {this, &GUIBossCarWindowController::ClickPoint};
  }
}

// The campaign gate belongs to stage 0, whatever stage the player has reached.
int GUIBossCarWindowController::OpeningMission() const {
  return SCRBossCarsEvents::Instance()->GetIdsAndCar(0).id;
}

bool GUIBossCarWindowController::OpenedEvent() const {
  // The campaign is checked only at stage 0; a player at a later stage stays in.
  if (!IsUnderWay() || (Stage() == 0 && EventIsClose())) return false;
  // Once every mission of the stage is won there is nothing left to enter. An empty list counts as
  // won too.
  return !std::ranges::all_of(StageMissions(), IsWon);
}

bool GUIBossCarWindowController::ActiveFirstEventMission() const {
  return IsStageCarReady() && std::ranges::any_of(StageMissions(), IsWaiting);
}

// Wider than ActiveFirstEventMission: a car that is ready but not yet bought is reason enough, and
// the search covers all the tournament's tasks, not just this stage's.
bool GUIBossCarWindowController::ActiveEventMission() const {
  if (!IsStageCarReady()) return false;
  return !OwnsStageCar() || std::ranges::any_of(ConfigLoader::TaskBossEvent()->tasks,
                                                [](const TaskItem& task) { return IsWaiting(&task); });
}

bool GUIBossCarWindowController::EventEnded() const { return !IsUnderWay(); }

void GUIBossCarWindowController::Refresh() {
  // Hiding the window rewinds a refusal that was still playing, and showing it would play the refusal again,
  // for a start that the player has not tried this time.
  _noCarAnimation->Rebind();
  _noCarAnimation->SetEnabled(false);
  // After the last stage there is no car or mission list to draw from, so only the map is brought
  // up to date.
  if (IsUnderWay()) {
    ShowBossCarEvents();
    ShowGameCar();
  }
  ActivePoint();
}

void GUIBossCarWindowController::ShowBossCarEvents() const {
  ShowBlueprints(Helpers::BOSSEVENTCAR, _blueprints, _progressCar);
  ShowCompleteness(Helpers::BOSSEVENTCAR, _carComplete, _carDisableCompleteObjects);
  const std::vector<const TaskItem*> missions = StageMissions();
  // With 2 of 5 missions won, the label and the bar are given 2 and 5.
  ShowProgress(_missionCountProgress, _progressLevels,
               static_cast<int>(std::ranges::count_if(missions, IsWon)), static_cast<int>(missions.size()));

  const bool owned = OwnsStageCar();
  // On only between completing the blueprints and buying the car.
  _btnNoCar->SetEnabled(IsStageCarReady() && !owned);
  _btnAnimator->SetEnabled(owned);
  _alphaGOBtn->alpha = owned ? 1 : kGoAlphaWithoutCar;
  ShowFuelCost(StageCar(), _countFuel, _defaultTextColor, _noFuelTextColor);
}

void GUIBossCarWindowController::ShowGameCar() const {
  // Goes through every car, so that the one from an earlier stage is switched off along with its
  // name.
  for (const GamePlayCar& car : _gamePlayCars) {
    car.obj->SetActive(car.id == StageCar());
    car.name->node->SetActive(car.id == StageCar());
  }
}

void GUIBossCarWindowController::ActivePoint() const {
  // There may be no current map, and then no point is selected.
  if (const Ref<GUIBossPointsMap> map = GUIBossPointsMap::ShowCurrent(maps)) map->ActiveSelectedActivePoint();
}

void GUIBossCarWindowController::ClickPoint(const TaskItem* task) {
  _btnGo->node->SetActive(true);
  _selectedTask = task;
}

void GUIBossCarWindowController::StartMission() {
  // Fuel comes before ownership: a player short of fuel is sent to the shop even without the car.
  // CanAffordFuel has then closed the panel already, so nothing more is done here.
  if (!_selectedTask || !CanAffordFuel(StageCar())) return;
  if (!OwnsStageCar()) return _noCarAnimation->SetEnabled(true);
  // Marked only when all checks have passed, so a refused start leaves the record as it was.
  RecordOf(_selectedTask).isOpen = true;
  StartSelectedMission(LevelType::bosscarIvent);
}

void GUIBossCarWindowController::GoToCurrentCar() const {
  if (!IsStageCarReady()) return;
  // Set before the call below, which starts loading the garage.
  GUIGarageModel::ShowBuyThisCar = !OwnsStageCar();
  OpenGarageOnCar(StageCar());
}

void GUIBossCarWindowController::BuyBlueprint() const {
  // The panel closes only if the shop has opened; with all blueprints in hand the button does
  // nothing.
  if (OfferMissingBlueprints(Helpers::BOSSEVENTCAR, SCRShopMagazine::eTypeShopBuy::BossEventCar))
    OnCloseWindow();
}

}  // namespace karvoss
