/*
 * Builds the small level that mission tests play on, and drives it. WriteMission puts down the
 * task table, the level file and the scene; Begin loads them and fills `race` and `car`, which
 * RunToResult and MoveCarTo use. A test therefore writes, begins, and only then acts.
 */
#include "mission/mission_test.h"

#include "core/app/man_game_manager.h"
#include "core/helpers/helpers.h"
#include "vehicles/enemies/enemy_vehicle.h"
#include "vehicles/enemies/spawner_manager.h"

namespace karvoss {

MissionTest::MissionTest() {
  WriteContent("Hub/CrossMenu.scene.json", R"({"children": []})");
  WriteContent("Config/CNFMineConfig.json", R"({"type": "SCRMineConfig"})");
}

void MissionTest::WriteMission(std::string_view row, std::string_view entry, std::string_view frame) {
  Json task = Json::Parse(
      R"({"id": 0, "name": "L1", "sceneLoad": "Road", "xmlLoad": "Road", "idLocation": 1, "idParallax": 1,
      "rewards": [{"TypeReward": "Prem", "StartValues": 1, "Suma": 7}, {"TypeReward": "Prem", "StartValues": 2, "Suma": 8},
                  {"TypeReward": "Prem", "StartValues": 3, "Suma": 9}]})");
  // The row is merged over the defaults, so a test names only what differs. The three rewards pay
  // different sums, which lets a test tell which was paid, and task 1 is opened by task 0.
  task.Merge(Json::Parse(row));
  WriteContent("Config/CNFTasksRelations.json",
               fmt::format(R"({{"type": "SCRTasksRelations", "tasks": [{}, {{"id": 1, "openBy": [0]}}]}})",
                           task.Dump()));
  WriteContent(
      "XMLInfo/EnemiesXML/Road.xml",
      fmt::format("<LevelInfo><start><x>40</x><y>1</y></start><finish><x>400</x></finish>{}</LevelInfo>",
                  entry));
  Json mission = Json::Parse(R"({"name": "Mission", "template": "Levels/Frames/Race"})");
  mission.Merge(Json::Parse(frame));
  // The box is 2 high around y -1, so the road's surface is at 0. It runs from x -100 to 500, past
  // both the start at 40 and the finish at 400.
  WriteContent("Road.scene.json", fmt::format(R"({{"children": [{}, {{"name": "Ground", "layer": "Ground",
      "BoxCollider": {{"centre": [200, -1, 0], "size": [600, 2, 40]}}}}]}})",
                                              mission.Dump()));
}

// A failed ASSERT leaves only this function, not the test that called it, so `race` and `car` may
// then be unset or belong to an earlier mission.
void MissionTest::Begin(LevelType type) {
  Save::progressGame().TutorialPassed = true;
  ASSERT_TRUE(MANLevelBuilder::LoadLevel(0, type, false));
  ASSERT_TRUE(RunUntil([] { return !MANGameManager::transiting; }));
  race = MANBaseManager::Instance().As<MANRaceManager>();
  ASSERT_TRUE(RunUntil([&] { return race->IsUnderWay(); }));
  car = race->playerControlls;
}

void MissionTest::RunToResult() {
  ASSERT_TRUE(RunUntil([&] { return race->Result().has_value(); }, 20));
  RunFrames(2);
}

void MissionTest::MoveCarTo(float x) const { Helpers::SetOnGround(car->node, {x, 2, 0}); }

Ref<CONEnemyControllerBase> MissionTest::SpawnFarEnemy() {
  return MANSpawnerManager::SpawnEnemyVehicle(1, 1, {300, 2, 5}, kInfinity, false);
}

void MissionTest::Kill(Ref<CONDamageActor> actor) { actor->SetDamage(1e6f, eTypeDamage::Bullet); }

}  // namespace karvoss
