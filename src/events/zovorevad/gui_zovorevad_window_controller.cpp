/*
 * Runs the window of a daily event in which each day has its own missions, all driven with one
 * car. Refresh is the way in: it stops if the event is not open, sets up the points when
 * ZovorevadRules::Begin calls for it, then redraws the car, the selection and the progress. Both a
 * tap and the automatic choice go through SelectLevel, whose _selectedTask decides whether
 * StartMission does anything. Points and records are matched by a mission's position within the
 * day.
 */
#include "events/zovorevad/gui_zovorevad_window_controller.h"

#include "core/app/global_game.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "events/common/widgets.h"
#include "events/panel/event_actions.h"
#include "events/zovorevad/zovorevad_rules.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Record = ProgressCokies::Levels::LevelsItem;

constexpr int kCar = Helpers::ATOMCAR;

// Records go by a mission's position within its day, and are made anew each day.
Saved<Record> RecordAt(int position) {
  return ProgressCokies::zovorevad().GetLevelByID(position, LevelType::zovorevad);
}

// The records are copied, so changing one of them here would not reach the save.
std::vector<Record> TodaysRecords() {
  std::vector<Record> records;
  for (int position = 0; position < ZovorevadRules::MissionsToday(); ++position)
    records.push_back(*RecordAt(position));
  return records;
}

}  // namespace

KV_REGISTER(GUIZovorevadPoint, GUIZovorevadWindowController);

void GUIZovorevadPoint::Initialization(const TaskItem& config) {
  _config = &config;
  ShowStateSparingBosses();
}

// A point that has not been given a mission has no _config and counts as not waiting.
bool GUIZovorevadPoint::IsWaiting() const { return _config && IsPlayable(*RecordAt(_config->indexMission)); }

void GUIZovorevadWindowController::Initialization() {
  ZovorevadRules::CheckInitialization();
  // The day number counts from zero and is matched against idLocation to pick out the day's
  // missions.
  const std::vector<const TaskItem*> missions =
      FindAllBy(ConfigLoader::TaskWestaland()->tasks, &TaskItem::idLocation,
                ProgressCokies::progressGame().dayPlayZovorevad);
  // A day past the table's last (a save from a longer event, or a damaged one) has no missions to offer.
  const int offered = std::min(ZovorevadRules::MissionsToday(), static_cast<int>(missions.size()));
  // If five missions are due but the table has three for this day, points 0 to 2 are set up and
  // the rest are hidden. There must be at least as many points as missions offered.
  for (int i = 0; i < offered; ++i) points.at(i)->Initialization(*missions.at(i));
  for (int i = offered; i < std::ssize(points); ++i) points[i]->node->SetActive(false);
}

void GUIZovorevadWindowController::OnStart() {
  OnClick(btnGo, {this, &GUIZovorevadWindowController::StartMission});
  for (const auto& button : {GoToGarageUpgrade, btnCarGarage})
    OnClick(button, {this, &GUIZovorevadWindowController::GoToGarage});
  for (const Ref<GUIEventPointBase>& point : points)
    point->OnClickPoint += {this, &GUIZovorevadWindowController::SelectLevel};
  countFuel->text = fmt::format("-{}", KVGameConfig::GetNeedFuel(kCar));
}

void GUIZovorevadWindowController::OnFrame() {
  timeLeftToDayliReset->text = Duration(SecondsToLocalMidnight());
}

int GUIZovorevadWindowController::OpeningMission() const {
  return SCRZovorevadEventConfig::Instance()->IdMissionOpen();
}

bool GUIZovorevadWindowController::OpenedEvent() const { return ZovorevadRules::IsOpen(); }

bool GUIZovorevadWindowController::EventEnded() const { return ZovorevadRules::HasEnded(); }

bool GUIZovorevadWindowController::ActiveFirstEventMission() const {
  return !EventIsClose() && std::ranges::any_of(TodaysRecords(), IsPlayable);
}

bool GUIZovorevadWindowController::ActiveEventMission() const {
  const std::vector<Record> records = TodaysRecords();
  // The first activated record alone decides: if it is won, the answer is false whatever comes
  // after it.
  const auto next = std::ranges::find_if(records, &Record::activatedLevel);
  return next != records.end() && !next->won;
}

void GUIZovorevadWindowController::Refresh() {
  if (!OpenedEvent()) return;
  // The points must have their missions before ReIniSelected, which asks them which one is
  // waiting.
  if (ZovorevadRules::Begin()) Initialization();
  ReIniSelected();
}

void GUIZovorevadWindowController::ReIniSelected() {
  InitializationCarInfo();
  SelectedFirstMission();
  EventProgressInitialization();
  upgradeIndicator->SetActive(ZovorevadRules::CarHasUpgrade());
}

void GUIZovorevadWindowController::InitializationCarInfo() const {
  ShowBlueprints(kCar, countCarBlueprint, progressCarBlueprint);
  const int upgrades = ProgressCokies::shop().cars.at(kCar).CountUpgrades();
  // The plus needs both conditions: upgrades still to be had by the car's table, and
  // VovodozudEventComplete.
  plusObject->SetActive(upgrades < ConfigLoader::CarUpgrade()->Cars.at(kCar).CountBluePrint &&
                        GlobalGame::VovodozudEventComplete());
}

// Of several that can be played, the last one.
void GUIZovorevadWindowController::SelectedFirstMission() {
  const TaskItem* waiting = nullptr;
  for (const Ref<GUIEventPointBase>& point : points) {
    if (point->IsWaiting()) waiting = point->Task();
  }
  // With nothing waiting this passes null, which clears the earlier selection and hides the go
  // button.
  SelectLevel(waiting);
}

// Keeps the go button, _selectedTask and the marks on the points in step, so a selection should
// not be changed elsewhere. Null is a valid argument and means no selection.
void GUIZovorevadWindowController::SelectLevel(const TaskItem* task) {
  btnGo->node->SetActive(task != nullptr);
  _selectedTask = task;
  GUIEventPointBase::SelectAmong(points, task);
}

void GUIZovorevadWindowController::EventProgressInitialization() const {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  // The stored day starts at 0, so the first day is shown as 1; only the text is shifted.
  dayPlay->text = FillIn(localizedDay->Word(), progress.dayPlayZovorevad + 1);
  dayLeft->text = FillIn(localizedDay->Word(), ZovorevadRules::DaysLeft());
  ShowProgress(progressTodayTxt, progressTodayPbr, progress.winToday, ZovorevadRules::MissionsToday());
}

void GUIZovorevadWindowController::StartMission() {
  // The fuel is checked only once a task is selected.
  if (_selectedTask && CanAffordFuel(kCar)) StartSelectedMission(LevelType::zovorevad);
}

void GUIZovorevadWindowController::GoToGarage() const {
  Log::Info("click to car to garage");
  OpenGarageOnCar(kCar);
}

}  // namespace karvoss
