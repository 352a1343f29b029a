/*
 * Chooses a mission, loads its scene and builds the level there. The static calls store the choice
 * in static fields, which carry it across the scene change; OnStart of the component in the new
 * scene reads them back. It then builds the task's level file, copies the result to MANBaseManager
 * and starts that manager's Init. A negative taskId on arrival means a scene without a mission,
 * which skips the building.
 */
#include "mission/level/level_builder.h"

#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "events/tournament/level_boss_event_change.h"
#include "garage/model/gui_garage_model.h"
#include "hub/campaign.h"
#include "hub/logic_cross_menu.h"
#include "mission/level/level_reader.h"
#include "mission/managers/base_manager.h"
#include "mission/objectives/mission_record.h"
#include "mission/scenery/markers.h"
#include "mission/scenery/parallax_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"

namespace karvoss {
namespace {

using TaskItem = SCRTasksRelations::TaskItem;

constexpr const char* kTutorialScene = "Lvl_01_00";
constexpr const char* kUsualBackground = "ParallaxTown_UPD";

void SendToGarageFor(int car) {
  GUIGarageModel::LoadToCar = car;
  MANGameManager::StateChange(MANGameManager::eStates::Garage);
  LogicCrossMenu::Enters.push(GUIUpperPanel::eTypePanel::Garage);
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
}

// A mission that needs a car the player cannot take now opens the garage on it: to be bought, or to wait
// out or skip its cooldown. Any other mission leaves a cooling car behind for the usual one.
bool TakeCar(const TaskItem& task) {
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  if (!task.onlyOneCar) {
    progress.choosenCar = Campaign::DrivenCar(task);
    return true;
  }
  const ProgressCokies::Shop::Car& needed = ProgressCokies::shop().cars.at(task.needCar);
  // choosenCar has not been touched at this point, so a refused mission leaves the player's
  // earlier choice in place.
  if (!needed.bought || needed.IsCoolingDown()) {
    SendToGarageFor(task.needCar);
    return false;
  }
  progress.choosenCar = task.needCar;
  return true;
}

void SwitchToBossEvent() {
  if (const auto switcher = LevelBossEventChange::Instance()) switcher->ChangeBoss();
}

// Every rewarded win, or every halloween day, moves a mission on to the next entry of its level file.
int WantedEntry(const TaskItem& task) {
  // The number of rewarded wins serves directly as an index: 0 on a first play, 2 after two wins.
  // It may run past the end of the file, because ReadObject clamps it: with three entries, 5 wins
  // still build entry 2.
  if (MANLevelBuilder::HalloweenMission()) return ProgressCokies::HalloweenEvent().playDayEvent;
  return MANLevelBuilder::Zovorevad() ? 0 : RecordOf(task, MANLevelBuilder::TypeLevel)->rewardBluePrint;
}

void Paint(std::string_view tag, std::string_view folder, const std::string& name) {
  const Asset<Material> material(fmt::format("{}/{}", folder, name));
  // An empty name or a material that cannot be found leaves the scene's objects with the materials
  // they have.
  if (name.empty() || !material) return;
  for (const Ref<Node>& object : FindAllTagged(tag)) {
    if (const auto renderer = object->Get<MeshRenderer>()) renderer->material = material;
  }
}

void BuildMission(const TaskItem& task) {
  if (MANLevelBuilder::BossMission()) SwitchToBossEvent();
  // ReadObject returns the clamped index, so levelDifficulty tells which entry was really built,
  // not which was asked for.
  MANLevelBuilder::levelDifficulty = XMLLevelRead::ReadObject(task.xmlLoad, WantedEntry(task));
  Paint("SetMaterialGround", "GroundMaterial", task.materialGroundName);
  Paint("SetMaterialRock", "RockMaterial", task.materialRockName);
  Paint("SetMaterialTotem", "TotemMaterial", task.materialTotemName);
}

}  // namespace

KV_REGISTER(MANLevelBuilder);

// `id` must name a task in the table of `type`. The static fields are written only after TakeCar
// has agreed, so being sent to the garage leaves those of the last mission unchanged.
bool MANLevelBuilder::LoadLevel(int id, ETypeConfigLevel type, bool fuelDecrease) {
  const TaskItem& task = *ConfigLoader::GetConfigs(type)->Task(id);
  if (!TakeCar(task)) return false;
  TypeLevel = type;
  tutorial = false;
  taskId = id;
  return MANGameManager::LoadLevelScene(task.sceneLoad, fuelDecrease, true);
}

bool MANLevelBuilder::Restart(int id) {
  // Needed for a test scene too: the scene to load then comes from prevScene, but the task's kind
  // still decides whether fuel is needed.
  const TaskItem& task = *ConfigLoader::GetConfigs(TypeLevel)->Task(id);
  if (!testScene && !TakeCar(task)) return false;
  // PrepareTestScene has replaced the negative id with 0, so it is made negative again here.
  // Otherwise OnStart of the reloaded scene would take it for mission 0 and build that level.
  taskId = testScene ? -1 : id;
  return MANGameManager::LoadLevelScene(testScene ? prevScene : task.sceneLoad,
                                        MANGameManager::IsNeedFuel(task.task), true);
}

void MANLevelBuilder::LoadTutorial() {
  tutorial = true;
  // A negative id sends the tutorial through the test scene path of OnStart: no level file is
  // read. Restart then reloads the same scene by prevScene and leaves `tutorial` set, so the
  // background stays the same.
  taskId = -1;
  TypeLevel = ETypeConfigLevel::normal;
  MANGameManager::LoadLevelScene(kTutorialScene, false, false);
}

void MANLevelBuilder::OnStart() {
  // Read before PrepareTestScene, which overwrites the negative id that marks such a scene.
  testScene = taskId < 0;
  if (testScene) PrepareTestScene();
  // Looked up after the preparation, since that may have changed both TypeLevel and taskId.
  const Found<const TaskItem> task = ConfigLoader::GetConfigs(TypeLevel)->Task(taskId);
  if (!testScene) BuildMission(*task);
  prevScene = Scenes::Active();
  MANBaseManager::taskId = taskId;
  MANBaseManager::typeGamePlay = TypeLevel;
  MANBaseManager::difficulty = levelDifficulty;
  MANBaseManager::task = task;
  // A mission is still playable without its background.
  Guarded(this, [this] { CreateBackground(); });
  // Comes last because Init looks for the "Start" and "Finish" points that BuildMission creates,
  // and the manager works from the static fields set above.
  Start(MANBaseManager::Instance()->Init());
}

void MANLevelBuilder::PrepareTestScene() const {
  if (testBossEvent_) {
    TypeLevel = ETypeConfigLevel::bosscarIvent;
    SwitchToBossEvent();
  }
  // showLevel counts from 1 and levelDifficulty from 0: a showLevel of 3 gives 2, and 0 gives 0
  // instead of -1.
  if (const auto entry = FindFirst<ObjectInXmlActive>()) levelDifficulty = std::max(entry->showLevel - 1, 0);
  taskId = 0;
}

void MANLevelBuilder::CreateBackground() const {
  if (tutorial) {
    ParallaxManager::Init(ConfigLoader::GameConfig()->tutorialBack);
  } else {
    ParallaxManager::Init(NameParallax.empty() ? kUsualBackground : NameParallax);
  }
}

}  // namespace karvoss
