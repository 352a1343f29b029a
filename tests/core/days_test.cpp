/*
 * Checks what changes from day to day: the weekly plan, reward chests, daily tasks, mission
 * counters and blueprint substitution. Tests change the save directly or through Settle, then ask
 * the day's mission object or the shop for its verdict. Refresh stands for the start of a new day.
 */
#include "core/core_test.h"

#include "core/config/scr_substitute_blue_print.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"

namespace karvoss {
namespace {

using Kind = SCRDailyMission::eTypeTask;
using testing::ElementsAre;

class DaysTest : public CoreTest {
 protected:
  DaysTest() {
    WriteContent("Config/CNFWeekMission.json", R"({"type": "SCRDailyMissionSevenDay",
        "days": [{"missions": [{"typeTask": "KillBoss", "needValue": [1]}, {"typeTask": "Complete", "needValue": [0]}]}, {}],
        "changeMissions": [{"changeType": "KillBoss", "changeTo": "KillEnemis", "coofValue": 2.9}]})");
    WriteContent("Config/CNFBoxDayliRewards.json",
                 R"({"type": "SCRDailyRewardNew", "listRewards": [{}, {}, {}, {}, {}]})");
    // Init comes last so that the game starts with the two plan days, the one substitution and the
    // five chests written above.
    GlobalGame::Init();
  }

  static Save::GameMission& Day() { return Save::gamesMission(); }
};

TEST_F(DaysTest, TheWeekWrapsAndTheLastThreeChestsRepeat) {
  std::vector<int> plans, chests;
  for (int day = 0; day < 8; ++day) {
    Day().Refresh();
    plans.push_back(Day().dayTask);
    chests.push_back(Day().daydailyreward);
  }
  // Two plan days simply alternate. The chest index climbs to 4, the last of five, and then goes
  // back to 2, so 2, 3 and 4 repeat.
  EXPECT_THAT(plans, ElementsAre(1, 0, 1, 0, 1, 0, 1, 0));
  EXPECT_THAT(chests, ElementsAre(1, 2, 3, 4, 2, 3, 4, 2));
}

TEST_F(DaysTest, AMissionThatCannotBeDoneIsJudgedByItsSubstitute) {
  // The day asks for one KillBoss, and its Complete needs 0. While boss mission 3 can still be
  // won, kills do not stand in for it. Once it is settled the substitute asks for 1 x 2.9, cut to
  // 2, so 2 kills pass and 1 fails.
  Day().GetMission(Kind::KillEnemis)->MyValues = 2;
  EXPECT_FALSE(Day().HasCompliteGameMission());
  Settle(3);
  EXPECT_TRUE(Day().HasCompliteGameMission());
  Day().GetMission(Kind::KillEnemis)->MyValues = 1;
  EXPECT_FALSE(Day().HasCompliteGameMission());
  EXPECT_EQ(Day().GetMission(Kind::KillBoss)->indexMission, 1);
}

TEST_F(DaysTest, WorkLeftIsCountedOverTheSave) {
  Settle(0);
  const std::pair<Kind, int> left[] = {{Kind::BoxOpenWood, 11},
                                       {Kind::BoxOpenSilver, 12},
                                       {Kind::Upgrade, 12 * 16},
                                       {Kind::KillBoss, 1},
                                       {Kind::WinConvoi, 1}};
  // Asking for the count and then for one more pins the exact limit: one KillBoss is available,
  // two are not.
  for (const auto& [kind, count] : left) {
    EXPECT_TRUE(Day().CheckHasAvailable(kind, count) && !Day().CheckHasAvailable(kind, count + 1))
        << EnumName(kind);
  }
}

TEST_F(DaysTest, DailyTasksShowBetweenTheirLimitsAndDrawThreeDifferentRewards) {
  for (const int id : {0, 1}) Settle(id);
  const auto shows = [](int opensAfter, int closeTo) {
    Save::DailyTasks::DailyTaskItem item;
    item.Reset({.opensAfter = opensAfter, .closeTo = closeTo});
    return item.showed;
  };
  // With missions 0 and 1 settled, opensAfter 1 is reached but 2 is not. A closeTo of 3 still
  // shows the task, 2 already hides it, and 0 sets no end.
  EXPECT_THAT((std::array{shows(0, 0), shows(1, 3), shows(2, 0), shows(0, 2)}),
              ElementsAre(true, true, false, false));
  for (int day = 0; day < 20; ++day) {
    Save::Daily().Refresh();
    EXPECT_EQ(std::set(Save::Daily().allRewards.begin(), Save::Daily().allRewards.end()).size(), 3u);
  }
}

TEST_F(DaysTest, OnlyGainedCoinsCountAndATimerIsReadyOnlyPastItsTime) {
  Save::shop().SetMoney(50, "", "");
  // SetMoney takes a change, not a total. The loss is left out of the mission, which holds 50
  // rather than 30.
  Save::shop().SetMoney(-20, "", "");
  EXPECT_EQ(Day().GetMission(Kind::AssembleMoney)->MyValues, 50);
  // This timer stands exactly at its end, which is not enough; one frame moves the clock past it.
  Append(Save::shop().upgrades, {.timerStart = Clock::UtcNow().AddSeconds(-100), .totalTime = 100});
  EXPECT_FALSE(Save::shop().HasTimerReady());
  RunFrames(1);
  EXPECT_TRUE(Save::shop().HasTimerReady());
}

TEST_F(DaysTest, OnlyBlueprintsOfACompleteOrdinaryCarAreSubstituted) {
  const SCRSubstituteBluePrint table{.subtrites = {{"PremCar", "Prem", 3}, {"BluePrintBoss1", "Fuel", 1}}};
  auto kind = SCRDailyMission::eTypeReward::Coins;
  int amount = 0;
  EXPECT_FALSE(table.GetTypes(SCRDailyMission::eTypeReward::BluePrint3, kind, amount));
  // The request refused above succeeds once these cars have enough blueprints, and "Prem" comes
  // back as Gold. BluePrintBoss1 is still refused below, although the table has a row for it.
  for (const int car : {1, 3, 5}) Car(car).bluePrint = 100;
  EXPECT_TRUE(table.GetTypes(SCRDailyMission::eTypeReward::BluePrint3, kind, amount));
  EXPECT_TRUE(kind == SCRDailyMission::eTypeReward::Gold && amount == 3);
  std::string name;
  for (const char* other : {"Money", "BluePrint", "BluePrintBoss1"})
    EXPECT_FALSE(table.GetTypes(other, name, amount)) << other;
}

}  // namespace
}  // namespace karvoss
