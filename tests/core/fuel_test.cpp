/*
 * Checks how fuel is spent and regained while the game runs, waits in the background or is closed,
 * and how the two-hour timer offers daily missions. The tank starts at 15, which is 10 plus 5 for
 * one car, and regains a unit every 150 s. Each test spends some fuel, passes time in one of these
 * ways and compares the units and the time left.
 */
#include "core/core_test.h"

#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "devtools/debug/debug_facade.h"
#include "platform/app/application.h"
#include "platform/input/input.h"

namespace karvoss {
namespace {

class FuelTest : public CoreTest {
 protected:
  FuelTest() { GlobalGame::Init(); }

  static GlobalGame& Global() { return *GlobalGame::Instance(); }
  static int Fuel() { return Progress().countFuel; }
  static bool Add(int units) { return Global().SetFuel(units, "", ""); }
  static void Play(int seconds) { RunFrames(seconds * 2, 0.5); }

  static void StayInBackground(double seconds) {
    // No frame runs during the pause, so the game can learn of the time passed only from the
    // clock.
    Application::SetPaused(true);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Application::SetPaused(false);
  }
};

TEST_F(FuelTest, RegeneratesWhileRunningEvenWithGameTimeStoppedUpToTheCapacity) {
  ASSERT_EQ(Fuel(), 15);
  Add(-2);
  Time::SetScale(0);
  // 75 of 150 s fill half a unit. The next 76 s bring the total to 151 and complete it, so 13
  // becomes 14.
  Play(75);
  EXPECT_FLOAT_EQ(Global().ProggressFill(), 0.5f);
  Play(76);
  EXPECT_EQ(Fuel(), 14);
  Play(600);
  EXPECT_EQ(Fuel(), 15);
  EXPECT_EQ(Global().TimeLeft(), 0);
}

TEST_F(FuelTest, RegeneratesWhileClosedAndKeepsThePartPeriod) {
  Add(-12);
  // 1000 s are six periods and 100 s over: 3 + 6 = 9 units, with 50 s left for the next.
  ComeBackAfter(1000);
  EXPECT_EQ(Fuel(), 9);
  EXPECT_FLOAT_EQ(Global().TimeLeft(), 50);
  ComeBackAfter(50);
  EXPECT_EQ(Fuel(), 10);
  ComeBackAfter(7 * 86400);
  EXPECT_EQ(Fuel(), 15);
}

TEST_F(FuelTest, TheSameSecondsAreNotPaidTwice) {
  Add(-12);
  // 140 s played and 20 s away make 160 s, so one unit and 10 s over. Paying the 140 s again would
  // make 300 s and a second unit.
  Play(140);
  StayInBackground(20);
  EXPECT_EQ(Fuel(), 4);
  StayInBackground(10);
  EXPECT_EQ(Fuel(), 4);
  EXPECT_FLOAT_EQ(Global().TimeLeft(), 130);
}

TEST_F(FuelTest, TimeSpentFullEarnsNothingButLaterSpendsKeepThePeriod) {
  Play(1000);
  Add(-3);
  ComeBackAfter(100);
  EXPECT_EQ(Fuel(), 12);
  // The second spend does not restart the period: 100 of its 150 s have passed, so 50 remain.
  Add(-3);
  EXPECT_FLOAT_EQ(Global().TimeLeft(), 50);
}

TEST_F(FuelTest, AClockSetBackTakesFuelAwayDownToNothing) {
  Add(-10);
  // Going back 310 s takes two whole periods, 5 - 2 = 3; the part period costs nothing.
  ComeBackAfter(-310);
  EXPECT_EQ(Fuel(), 3);
  ComeBackAfter(-1e9);
  EXPECT_EQ(Fuel(), 0);
}

TEST_F(FuelTest, SpendsAreCountedOrRefusedAndRewardsExceedTheCapacity) {
  // A spend beyond the 15 units is refused whole and is not counted, so the counters below show
  // 15, not 31.
  EXPECT_FALSE(Add(-16));
  EXPECT_TRUE(Add(-15));
  EXPECT_EQ(Save::Daily().fuelUsed.count, 15);
  EXPECT_EQ(Save::gamesMission().GetMission(SCRDailyMission::eTypeTask::FuelUsed)->MyValues, 15);
  Add(34);
  ComeBackAfter(1000);
  InputFeed::KeyDown(Key::U);
  RunFrames(2);
  EXPECT_EQ(Fuel(), 34) << "U is the developer's, and a player's press spends nothing";
  // The key has to be released first, or the next KeyDown would not be a new press.
  InputFeed::KeyUp(Key::U);
  Norvane::DebugModule::DebugFacade::Init();  // The cheats are on.
  InputFeed::KeyDown(Key::U);
  RunFrames(2);
  EXPECT_EQ(Fuel(), 33);
  Car(1).bought = true;
  Global().UpdateMaxCapacity();
  EXPECT_EQ(Global().maxCapacity, 20);
}

TEST_F(FuelTest, ADailyMissionIsOfferedEveryTwoHoursUpToThreeAndNotDuringABatch) {
  constexpr int kHour = 3600;
  Win(0);
  Win(1);
  // Five hours hold two full periods of two hours; the odd hour stays on the timer.
  ComeBackAfter(5 * kHour);
  EXPECT_EQ(Save::levels().GetOpenDayliTask(), 2);

  Save::levels().saloonDayliTask.initDayliMission = true;
  RunFrames(3, kHour);
  EXPECT_EQ(Save::levels().GetOpenDayliTask(), 2);
  Save::levels().saloonDayliTask.initDayliMission = false;
  RunFrames(1);
  EXPECT_EQ(Save::levels().GetOpenDayliTask(), 3) << "the timer runs with a full tank too";
  // The table has a fourth daily mission, so it is the limit that holds the number at three. The
  // timer is still brought up to the present.
  ComeBackAfter(9 * kHour);
  EXPECT_EQ(Save::levels().GetOpenDayliTask(), 3);
  EXPECT_EQ(Progress().timeDailyTask, Clock::UtcNow());
}

}  // namespace
}  // namespace karvoss
