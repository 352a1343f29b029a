/*
 * Checks how missions, cars and mines in the save move on: through wins, through a changed mission
 * table and through the fix-ups made at a start. Tests put missions into a state with Settle or
 * Win, then run one check directly or restart with ComeBackAfter. Activated lists the unlocked
 * missions in the order of the save.
 */
#include "core/core_test.h"

#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/mine.h"
#include "core/save/open_after_update.h"

namespace karvoss {
namespace {

using testing::ElementsAre;

class MissionsTest : public CoreTest {
 protected:
  MissionsTest() { GlobalGame::Init(); }

  // The number of blueprints that makes this car complete, taken from the upgrade table.
  static int BlueprintsOf(int car) { return ConfigLoader::CarUpgrade()->Cars.at(car).CountBluePrint; }
};

TEST_F(MissionsTest, AWinUnlocksEachKindOfFollowerInItsOwnWay) {
  Win(0);
  EXPECT_THAT(Activated(), ElementsAre(1, 2));
  EXPECT_FALSE(Save::levels().HasDeathMatchOpen());
  // Boss mission 3 stays locked because it also waits for 2. The arena is reported by
  // HasDeathMatchOpen instead of the list, and daily mission 7 becomes available closed, with its
  // prize marked as taken.
  Win(1);
  EXPECT_THAT(Activated(), ElementsAre(2, 4));
  EXPECT_TRUE(Save::levels().HasDeathMatchOpen());
  EXPECT_TRUE(Mission(7).IsDaily() && !Mission(7).isOpen && Mission(7).tookThePrize &&
              Mission(7).rewardBluePrint == 3);
  Win(2);
  // Winning mission 0 again does not bring back its followers 1 and 2, which are already won.
  Win(0);
  EXPECT_THAT(Activated(), ElementsAre(3, 4));
  EXPECT_FALSE(Save::levels().GetLevelByID(99));
}

TEST_F(MissionsTest, ARestoredSaveCatchesUpOnlyOnWhatItHeld) {
  // Only the won flags are set, so mission 0 stays active. Mission 1 was still locked, and its
  // follower 4 is not unlocked in this pass although 1 counts as won.
  Mission(0).won = Mission(1).won = true;
  Save::levels().CheckAfterSave();
  EXPECT_THAT(Activated(), ElementsAre(0, 1, 2));
}

TEST_F(MissionsTest, LocationProgressStaysWithinItsBounds) {
  for (int win = 0; win < 9; ++win) Win(0);
  Win(3);
  Save::Levels& campaign = Save::levels();
  bool killedBoss = false;
  int missions = 0;
  // Missions 0, 1 and 2 make up the three; the boss is reported apart. In the full progress the
  // nine wins of mission 0 count as 4 and the boss adds 1, out of 20.
  EXPECT_FLOAT_EQ(campaign.GetProgressLocation(1), 1 / 3.f);
  EXPECT_FLOAT_EQ(campaign.GetProgressLocation(1, killedBoss, missions), 1 / 3.f);
  EXPECT_TRUE(killedBoss && missions == 3);
  EXPECT_FLOAT_EQ(campaign.GetProgressLocationFull(1), (4 + 1) / 20.f);
  // Location 9 has no missions, and each form answers 0 instead of dividing by their number.
  EXPECT_EQ(campaign.GetProgressLocation(9) + campaign.GetProgressLocationFull(9) +
                campaign.GetProgressLocation(9, killedBoss, missions),
            0);

  Progress().PlayGamePlus = true;
  // The new game plus table has two missions of up to four counted wins each, so 2 wins are 2 / 8.
  Save::levelSave().GetLevelByID(0)->countWon = 2;
  EXPECT_FLOAT_EQ(Save::levelSave().GetProgressLocationFull(1), 0.25f);
}

TEST_F(MissionsTest, AnUpdateOfTheTableRelinksLockedMissions) {
  // Missions 4 and 20 now have no condition and open at once, and 5 opens because 0 is already
  // won. Mission 3 has to take over its new link to 21.
  WriteTasks("TasksRelations", R"({"id": 0}, {"id": 1, "openBy": [0]}, {"id": 2, "openBy": [0]},
      {"id": 3, "openBy": [21], "task": "KillBoss", "idCarOpen": 5}, {"id": 4}, {"id": 5, "openBy": [0]},
      {"id": 6, "task": "DeatchMatch"}, {"id": 7, "dailyTask": true}, {"id": 8, "openBy": [1]}, {"id": 9, "openBy": [1]},
      {"id": 10, "openBy": [1]}, {"id": 20}, {"id": 21, "openBy": [1]})");
  Win(0);
  Append(Save::levelNGPlus().levelTasks, {.id = 999});
  // Mission 11 left the table, and with it the save, as mines do: nothing is left to mend, or to complain of.
  ComeBackAfter(0);
  EXPECT_FALSE(FindBy(Save::levels().levelTasks, &Save::Levels::LevelsItem::id, 11));
  EXPECT_FALSE(FindBy(Save::levelNGPlus().levelTasks, &Save::Levels::LevelsItem::id, 999));
  EXPECT_THAT(Activated(), ElementsAre(1, 2, 4, 5, 20));
  EXPECT_THAT(Mission(3).opensBy, ElementsAre(21));
  EXPECT_TRUE(Mission(6).isOpen && Mission(7).IsDaily());
}

TEST_F(MissionsTest, ARescueUnlocksItsFollowerOnlyAfterThreeWins) {
  // Each Settle adds one win to mission 4, so the third round is the first with countWon at 3.
  for (const bool unlocked : {false, false, true}) {
    Settle(4);
    OpenAfterUpdate::InitSaveAfterUpdate();
    EXPECT_EQ(Mission(5).activatedLevel, unlocked);
  }
}

TEST_F(MissionsTest, TheFixUpsHandOverWhatWasEarned) {
  // Settle skips the unlocking, which leaves a save where rewards are due but were not handed
  // over. The restart has to make up for it: the surplus of car 1 is cut to the full number, cars
  // 2 and 5 are filled up to it, and mission 11 opens behind the boss.
  for (const int id : {0, 1, 2, 3}) Settle(id);
  Car(1).bluePrint = 500;
  Car(2).building = true;
  Car(4).bluePrint = BlueprintsOf(4);
  Car(5).armorProgress = 2;
  Progress().ActiveMegapacks = {false, true};
  ComeBackAfter(0);

  for (const int car : {1, 2, 5}) EXPECT_EQ(Car(car).bluePrint, BlueprintsOf(car)) << car;
  EXPECT_EQ(Car(5).CountUpgrades(), 0);
  EXPECT_TRUE(Mission(11).activatedLevel);
  EXPECT_EQ(Progress().countShowMegapack.at(1), 1);
  EXPECT_EQ(Save::Mines().GetMine(0)->lastPickup, Clock::UtcNow().AddHours(-10));
  // The fix-up opens the mine without raising the flag that CheckOpenMine sets for a new one.
  EXPECT_FALSE(Save::Mines().openNewMine);

  EXPECT_FALSE(Car(4).bought);
  ComeBackAfter(30 * 86400);
  EXPECT_TRUE(Car(4).bought);
  // The capacity is 10 plus 5 for each of two cars, so car 4 is counted and car 5, though
  // complete, is not.
  EXPECT_EQ(GlobalGame::Instance()->maxCapacity, 20);
}

TEST_F(MissionsTest, AMineOpensFullAndOnlyOnce) {
  Save::Mines().CheckOpenMine(0);
  EXPECT_FALSE(Save::Mines().openNewMine);
  Save::Mines().CheckOpenMine(1);
  // Reading the flag also clears it, so the second CheckOpenMine would be noticed if it raised it
  // again. The pickup time, 11 hours back after one hour, shows that the mine was not stamped anew
  // either.
  EXPECT_TRUE(std::exchange(Save::Mines().openNewMine, false));
  Clock::Advance(TimeSpan::FromHours(1));
  Save::Mines().CheckOpenMine(1);
  EXPECT_FALSE(Save::Mines().openNewMine);
  EXPECT_EQ(Save::Mines().GetMine(0)->lastPickup, Clock::UtcNow().AddHours(-11));
}

TEST_F(MissionsTest, AHalloweenDayCountsOnlyWhenCompleted) {
  Save::HalloweenEventMission& event = Save::HalloweenEvent();
  event.Refresh();
  event.OpenNextLevel(2000);
  EXPECT_TRUE(event.GetMission(2001)->isOpen);
  // Only one of the two missions is done here, so the refresh starts the day over without counting
  // it. After both, the day counts and the list starts again at 2000.
  event.Refresh();
  EXPECT_EQ(event.playDayEvent, 0);
  for (const int id : {2000, 2001}) event.OpenNextLevel(id);
  event.Refresh();
  EXPECT_EQ(event.playDayEvent, 1);
  EXPECT_TRUE(event.GetMission(2000)->isOpen && !event.GetMission(2001)->isOpen &&
              event.CountEventWin() == 0);
}

}  // namespace
}  // namespace karvoss
