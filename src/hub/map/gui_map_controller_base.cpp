/*
 * Builds a map by pairing each configured task with its saved level through the task's id.
 * Initialization binds the missions within reach to existing points and, when they are open, to
 * list items as well. Close hides them all and empties both lists; it has to come before another
 * opening, because Initialization appends without clearing.
 */
#include "hub/map/gui_map_controller_base.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "hub/logic_cross_menu.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUIMapControllerBase);

void GUIMapControllerBase::OnStart() {
  _clearMapFilter->onClick += {this, &GUIMapControllerBase::ClearFilterMap};
}

void GUIMapControllerBase::OnEnable() {
  MusicManager::StopGui();
  MusicManager::MapBackMusic();
  Audio::PlayAction(Audio::Action::OnMapEnter);
}

void GUIMapControllerBase::Initialization(const std::string&) {
  _init = true;
  node->SetActive(true);
  const int reached = IndexLocation();
  for (const auto& task : ConfigLoader::GetConfigs(_typeLevels)->tasks) {
    // Locations come into reach in order: with 3 reached, tasks of locations 1 to 3 go on and
    // those of 4 are left out.
    if (task.idLocation > reached) continue;
    const Mission mission{&task, ProgressCokies::GetLevels(_typeLevels).GetLevelByID(task.id)};
    if (mission.save->rewardBluePrint > ProgressCokies::Levels::kLastBoxStep) continue;
    if (mission.save->isOpen) InitializationItem(mission);
    // An open mission gets an item and a point. One that is not open gets just a point, and a
    // daily task not even that.
    if (mission.save->isOpen || !task.dailyTask) InitializationPoint(mission);
  }
  // SetHeadersCheck in the derived map walks the items in this order, so the sort must be done
  // before it runs.
  std::ranges::stable_sort(_initializationItems, {},
                           [](const auto& item) { return item->Task().indexMission; });
}

void GUIMapControllerBase::InitializationItem(const Mission& mission) {
  Ref<GUIMapMissionItemBase> item;
  if (mission.task->task == TaskType::DeatchMatch) {
    item = Instantiate(_prototypeDeathmatchItem, _parentSpawnItem);
  } else if (_stackItems.empty()) {
    item = Instantiate(_prototypeStandartItem, _parentSpawnItem);
  } else {
    item = _stackItems.back();
    _stackItems.pop_back();
  }
  item->node->name = fmt::format("Item{}", mission.task->id);
  item->Initialization(mission);
  _initializationItems.push_back(item);
}

void GUIMapControllerBase::InitializationPoint(const Mission& mission) {
  const Ref<GUIMapPointBase> point = GetPointById(mission.task->id);
  if (!point) return Log::Error("point not found: Task {} type {}", mission.task->id, EnumName(_typeLevels));
  point->Initialization(mission);
  _initializationPoints.push_back(point);
}

void GUIMapControllerBase::Close() {
  for (const auto& item : std::exchange(_initializationItems, {})) {
    item->node->SetActive(false);
    // Standard items wait here for the next opening. Survival items have their own prototype and
    // are destroyed, so whatever InitializationItem takes from the stack fits a standard mission.
    item.As<GUIMapMissionItemDeathmatch>() ? item->node->Destroy() : _stackItems.push_back(item);
  }
  for (const auto& point : std::exchange(_initializationPoints, {})) point->node->SetActive(false);
  _init = false;
  node->SetActive(false);
}

Ref<GUIMapPointBase> GUIMapControllerBase::GetPointById(int id) const {
  const auto found = std::ranges::find(_allPoint, id, [](const auto& point) { return point->IdTask(); });
  return found == _allPoint.end() ? nullptr : *found;
}

int GUIMapControllerBase::IndexLocation() const {
  // A save with nothing activated or open still reaches location 1. Saved levels whose task is no
  // longer configured are passed over.
  int location = 1;
  for (const auto& save : ProgressCokies::GetLevels(_typeLevels).levelTasks) {
    const auto task = ConfigLoader::GetConfigs(_typeLevels)->Task(save->id);
    if (task && (save->activatedLevel || save->isOpen)) location = std::max(location, task->idLocation);
  }
  return location;
}

void GUIMapControllerBase::SetBriefing(bool show, int id) const {
  LogicCrossMenu::Instance()->SetBriefing(show, id, _typeLevels);
}

}  // namespace karvoss
