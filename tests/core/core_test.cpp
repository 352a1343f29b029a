/*
 * Gives the tests small mission tables and figures of their own, with shortcuts to win missions
 * and let time pass. The constructor only writes content; derived fixtures start the game
 * afterwards with GlobalGame::Init, so that it begins on these tables.
 */
#include "core/core_test.h"

#include "core/helpers/helpers.h"

namespace karvoss {

CoreTest::CoreTest() {
  // Mission 2 names mission 0 twice and mission 3 waits for both 1 and 2, so repeated and joint
  // conditions are both covered.
  WriteTasks("TasksRelations", R"(
      {"id": 0, "idLocation": 1},
      {"id": 1, "idLocation": 1, "openBy": [0], "taskGiver": 1},
      {"id": 2, "idLocation": 1, "openBy": [0, 0]},
      {"id": 3, "idLocation": 1, "openBy": [1, 2], "task": "KillBoss", "idCarOpen": 5, "finalBoss": true},
      {"id": 4, "idLocation": 1, "openBy": [1], "task": "RescueFriend"},
      {"id": 5, "idLocation": 2, "openBy": [4]},
      {"id": 6, "idLocation": 1, "openBy": [1], "task": "DeatchMatch"},
      {"id": 7, "idLocation": 1, "openBy": [1], "dailyTask": true},
      {"id": 8, "idLocation": 1, "openBy": [1], "dailyTask": true},
      {"id": 9, "idLocation": 1, "openBy": [1], "dailyTask": true},
      {"id": 10, "idLocation": 1, "openBy": [1], "dailyTask": true},
      {"id": 11, "idLocation": 2, "openBy": [3], "task": "Support"})");
  WriteTasks("TaskGamePlus", R"({"id": 0, "idLocation": 1}, {"id": 1, "idLocation": 1, "openBy": [0]})");
  WriteTasks("TaskBossEvents",
             R"({"id": 1000}, {"id": 1001, "openBy": [1000]}, {"id": 1002, "idLocation": 1})");
  WriteTasks("TasksHalloween", R"({"id": 2000, "openId": [2001]}, {"id": 2001, "openBy": [2000]})");
  WriteTasks("TaskWasteland", R"({"id": 0})");
  WriteContent("Config/CNFMineConfig.json",
               R"({"type": "SCRMineConfig", "items": [{"id": 0, "openAfterLevel": 1}]})");
  WriteContent("Config/CNFGameConfig.json", R"({"type": "SCRGameConfig",
      "FuelPrice": [{"type": "DeatchMatch", "count": 1}], "manualTips": [{"id": 1, "difficulty": 0, "idTip": 1}]})");
  WriteContent("Config/CNFHelpers.json",
               R"({"type": "SCRHelpersPreloader", "listObject": ["general", "particular"]})");
  // Figures has read the packaged file by the time this write replaces it.
  WriteContent("defaultGameConfig.json", Figures().Dump());
}

void CoreTest::WriteTasks(const std::string& name, std::string_view rows) {
  WriteContent("Config/CNF" + name + ".json",
               fmt::format(R"({{"type": "SCRTasksRelations", "tasks": [{}]}})", rows));
}

Json CoreTest::Figures() {
  Json figures = Json::Parse(Helpers::GetJSON("defaultGameConfig.json"));
  // Merging keeps the packaged values that are not named here. The 3.9 ends up as a cost of 3,
  // because the fraction is dropped.
  figures.Merge(Json::Parse(R"({"gameData": {"dateForPay": "2026-04-01",
      "Fuel": {"Capasity": "10", "Restore": "150", "AddFuelBuy": "5"}, "Cars": {"Car1": {"NeedFuel": 3.9}}}})"));
  return figures;
}

std::vector<int> CoreTest::Activated(const Save::Levels& list) {
  std::vector<int> ids;
  for (const auto& mission : list.levelTasks) {
    if (mission->activatedLevel) ids.push_back(mission->id);
  }
  return ids;
}

// The id must exist, since Mission dereferences the lookup. Followers stay locked, because only
// Win runs the check that unlocks them. Each call adds a win, so three calls on a fresh mission
// leave both countWon and rewardBluePrint at 3.
void CoreTest::Settle(int id) {
  Save::Levels::LevelsItem& mission = Mission(id);
  mission.activatedLevel = false;
  mission.isOpen = mission.won = mission.winRewardSalon = mission.tookThePrize = true;
  mission.rewardBluePrint = ++mission.countWon;
}

void CoreTest::Win(int id) {
  Settle(id);
  Save::levels().CheckActivatedAfterWon(id, LevelType::normal);
}

void CoreTest::ComeBackAfter(double seconds) {
  // The clock moves between the shutdown and the new start, so Init meets the gap as time spent
  // closed. Negative seconds set the clock back.
  Restart();
  Clock::Advance(TimeSpan::FromSeconds(seconds));
  GlobalGame::Init();
}

}  // namespace karvoss
