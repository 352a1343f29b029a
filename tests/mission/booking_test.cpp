/*
 * Books the outcomes of missions and checks what ends up in the save, from unlocked levels and
 * blueprints to achievements and car cooldowns. A test writes the tables it needs, then Book looks
 * the mission up by type and id and lets MissionBooking apply the result. The save carries over
 * from one booking to the next within a test, and several tests rely on that by booking a mission
 * again.
 */
#include "core/config/config_loader.h"
#include "core/save/achievements.h"
#include "core/save/daily_tasks.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/shop.h"
#include "mission/mission_test.h"
#include "mission/objectives/mission_booking.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

class BookingTest : public MissionTest {
 protected:
  // The rows go as they are between the brackets, so several are passed separated by commas.
  // Doubled braces are fmt's way of writing a single one.
  void WriteTable(const std::string& name, std::string_view rows) {
    WriteContent("Config/CNF" + name + ".json",
                 fmt::format(R"({{"type": "SCRTasksRelations", "tasks": [{}]}})", rows));
  }

  // The table for this type must already hold the id, since the task is dereferenced at once. A
  // win is the default, but a result passed without won books a loss.
  static void Book(int id, LevelType type, MissionResult result = {.won = true}) {
    MissionBooking booking(*ConfigLoader::GetConfigs(type)->Task(id), type, result);
    booking.Book();
    booking.CloseDailyTask();
  }
};

// The first two wins leave both the next level and the saloon reward untouched.
TEST_F(BookingTest, ARescueUnlocksAndPaysOnlyAtItsThirdWin) {
  WriteMission(R"({"task": "RescueFriend"})");
  for (int wins = 1; wins <= 3; ++wins) {
    Book(0, LevelType::normal);
    EXPECT_EQ(Save::levels().GetLevelByID(1)->activatedLevel, wins == 3);
    EXPECT_EQ(Save::levels().GetLevelByID(0)->winRewardSalon, wins == 3);
  }
}

// The two ram kills move RoadRoller by 1 in spite of the loss, but Boss3, which goes with
// bossOrder 3, waits for the win booked further down.
TEST_F(BookingTest, ALossKeepsKillsAndAchievementsButNoBoxOrWin) {
  WriteMission(R"({"task": "KillBoss", "bossOrder": 3, "dailyTask": true})");
  Save::levels().GetLevelByID(0)->isOpen = true;
  Book(0, LevelType::normal, {.objective = TaskType::KillBoss, .kills = 4, .ramKills = 2, .coins = 30});
  const auto record = Save::levels().GetLevelByID(0);
  EXPECT_EQ(std::tuple(record->won, record->loses, record->rewardBluePrint, record->isOpen),
            std::tuple(false, 1, 0, false));
  EXPECT_EQ(std::tuple(Save::progressGame().countKills, Save::progressGame().score), std::tuple(4, 30));
  EXPECT_EQ(std::tuple(Save::achivs().RoadRoller.currentCount, Save::achivs().Boss3.currentCount),
            std::tuple(1, 0));

  Book(0, LevelType::normal, {.won = true, .objective = TaskType::KillBoss});
  EXPECT_EQ(Save::achivs().Boss3.currentCount, 1);
  EXPECT_EQ(Save::levels().saloonDayliTask.countWin, 1);
  EXPECT_EQ(record->rewardBluePrint, 0) << "a daily mission stays at its box";
}

// Both tables hold id 0, so a mix-up of the two would show in the campaign record. One win and one
// loss are booked, and missionPassed counts the win alone.
TEST_F(BookingTest, HalloweenTouchesNoCampaignRecord) {
  WriteMission("{}");
  WriteTable("TasksHalloween", R"({"id": 0, "task": "KillBoss"})");
  Book(0, LevelType::halloween);
  Book(0, LevelType::halloween, {});
  const auto record = Save::levels().GetLevelByID(0);
  EXPECT_EQ(std::tuple(record->countWon, record->loses, record->rewardBluePrint), std::tuple(0, 0, 0));
  EXPECT_TRUE(Save::HalloweenEvent().GetMission(0)->complete);
  EXPECT_EQ(Save::shop().cars.at(10).bluePrint, 1);
  EXPECT_EQ(Save::Daily().missionPassed.count, 1);
}

// The second win of 1000 adds nothing, while the first win of 1001 brings another blueprint and
// raises the level.
TEST_F(BookingTest, EventCarsComeWithFirstWinsOnly) {
  WriteTable("TaskBossEvents",
             R"({"id": 1000}, {"id": 1001, "openBy": [1000]}, {"id": 1002, "idLocation": 1})");
  WriteTable("TaskWasteland",
             R"({"id": 0}, {"id": 1, "indexMission": 1, "openBy": [0]}, {"id": 3000, "indexMission": 0})");
  for (const int id : {1000, 1000}) Book(id, LevelType::bosscarIvent);
  EXPECT_EQ(std::tuple(Save::shop().cars.at(11).bluePrint, Save::progressGame().levelBossCarEvent),
            std::tuple(1, 0));
  Book(1001, LevelType::bosscarIvent);
  EXPECT_EQ(std::tuple(Save::shop().cars.at(11).bluePrint, Save::progressGame().levelBossCarEvent),
            std::tuple(2, 1));

  // Two different missions are won, yet car 12 gets one blueprint and winToday reads 1. Mission 1
  // is activated because its openBy names 0.
  for (const int id : {3000, 0}) Book(id, LevelType::zovorevad);
  EXPECT_EQ(std::tuple(Save::shop().cars.at(12).bluePrint, Save::progressGame().winToday), std::tuple(1, 1));
  EXPECT_TRUE(Save::zovorevad().GetLevelByID(1, LevelType::zovorevad)->activatedLevel);
}

TEST_F(BookingTest, AMissionInAnOwnedBossCarCoolsItDownAndHandsBackTheUsualCar) {
  WriteMission("{}");
  WriteTable("TaskWasteland", R"({"id": 0})");
  WriteTable("TaskBossEvents", R"({"id": 1000, "customCars": true})");
  // The ends of the cooldowns are compared for equality with this moment, so the clock must not
  // move while the cases run.
  const DateTime now = Clock::UtcNow();
  struct Case {
    LevelType type;
    int id;
    int chosen;
    bool won;
    std::optional<DateTime> cooledUntil;  // Of the chosen car; none when it is left as it was.
  };
  // Car 6 rests 20 minutes, car 9 50. Zovorevad is driven in its own car, a custom-car mission in the lent
  // one.
  for (const auto& [type, id, chosen, won, cooledUntil] :
       {Case{LevelType::normal, 0, 6, true, now.AddMinutes(20)},
        Case{LevelType::normal, 0, 9, false, now.AddMinutes(50)},
        Case{LevelType::zovorevad, 0, 6, true, std::nullopt},
        Case{LevelType::bosscarIvent, 1000, 6, true, std::nullopt},
        Case{LevelType::normal, 0, 3, true, std::nullopt}}) {
    // Fresh cars for each case, or a cooldown from the one before would spoil the check.
    for (const int car : {3, 6, 9}) Save::shop().cars.at(car) = {.bought = true, .isSpecialCar = car > 3};
    Save::progressGame().choosenNoBossCar = 2;
    Save::progressGame().choosenCar = chosen;
    Book(id, type, {.won = won});
    const auto& saved = Save::shop().cars.at(chosen);
    EXPECT_EQ(saved.timeNextPlay, cooledUntil.value_or(DateTime())) << chosen;
    EXPECT_EQ(saved.IsCoolingDown(), cooledUntil.has_value()) << chosen;
    // Only a car sent to cool down is exchanged for choosenNoBossCar.
    EXPECT_EQ(Save::progressGame().choosenCar, cooledUntil ? 2 : chosen);
  }
}

// Id 0 has a booked win, so its boss task turns into ToFinish. Id 1000 has none and keeps
// KillBoss, though both evaluators work from the same static task.
TEST_F(BookingTest, ABossIsAPlainRaceOnceRewardedAndAnUnknownIdIsUnplayed) {
  WriteMission(R"({"task": "KillBoss"})");
  MANBaseManager::task = ConfigLoader::TaskRelations()->Task(0);
  Book(0, LevelType::normal);
  for (const auto& [id, objective] :
       {std::pair(0, TaskType::ToFinish), std::pair(1000, TaskType::KillBoss)}) {
    MANTaskManager evaluator;
    evaluator.Init(id);
    EXPECT_EQ(evaluator.currentTask, objective);
    EXPECT_EQ(evaluator.NeedTime(), -1);
  }
}

}  // namespace
}  // namespace karvoss
