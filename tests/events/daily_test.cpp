/*
 * Plays the daily missions window and the two chest windows through their buttons, then compares
 * what they show with what the save receives. The mission tests use a two-day table written by
 * their fixture, with progress set directly in the save. The chest tests use three cards of
 * different amounts, so the sum paid tells which card was drawn, and repeat the draw to see which
 * cards can come up.
 */
#include "core/config/config_loader.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "events/chest/gui_daily_rewards.h"
#include "events/events_test.h"
#include "events/unwired/daily_reward.h"
#include "garage/cars.h"
#include "platform/scene/search.h"

namespace karvoss {
namespace {

using Kind = SCRDailyMission::eTypeTask;

class DayMissions : public EventsTest {
 protected:
  DayMissions() {
    // Doubled braces are literal ones for fmt. The star in the description is where the window
    // puts the target.
    const auto row = [](std::string_view kind, std::string_view reward, int amount, int target) {
      return fmt::format(
          R"({{"typeTask": "{}", "rewardType": "{}", "rewards": [{}], "needValue": [{}], "countMission": 1, "description": "{} *"}})",
          kind, reward, amount, target, kind);
    };
    const std::string dayReward = row("Complete", "BluePrint4", 2, 1);
    WriteContent(
        "Config/CNFWeekMission.json",
        fmt::format(
            R"({{"type": "SCRDailyMissionSevenDay", "days": [{{"missions": [{}, {}, {}]}}, {{"missions": [{}, {}]}}],
                                  "changeMissions": {{"changeType": "KillBoss", "changeTo": "KillTaran", "coofValue": 2.9, "description": "Ram *"}}}})",
            row("KillRocket", "Coins", 70, 1), row("KillBoss", "Gold", 3, 50), dayReward,
            row("KillEnemis", "Gold", 9, 1), dayReward));
    // Day 0 is the only one with the KillRocket mission that FinishFirstMission() completes.
    Save::gamesMission().dayTask = 0;
  }

  void Open() {
    window_ = Place("Events/DailyMissions");
    window_->SetActive(true);
    RunFrames(2);
  }

  void FinishFirstMission() {
    // The target is 1, so this completes the mission before the window opens and its row can be
    // claimed at once.
    Save::gamesMission().GetMission(Kind::KillRocket)->MyValues = 1;
    Open();
    Click(window_, "Claim");
  }

  Ref<Node> window_;
};

TEST_F(DayMissions, WhatHasRunOutIsReplaced) {
  Open();
  // The boss mission is swapped for ramming and its target of 50 becomes 100, so the factor 2.9
  // counts as 2.
  EXPECT_EQ(Text(Part(window_, "Mission2"), "Description"), "Ram 100");
}

TEST_F(DayMissions, AfterMidnightNoRowIsYesterdays) {
  // Yesterday's second mission is finished but unclaimed. Day two has a single mission beside its
  // Complete row, so the second row must go.
  Save::gamesMission().GetMission(Kind::KillTaran)->MyValues = 100;
  Open();
  Clock::Advance(TimeSpan::FromDays(1));
  RunFrames(1);
  EXPECT_FALSE(Part(window_, "Mission2"));

  Save::gamesMission().GetMission(Kind::KillEnemis)->MyValues = 1;
  window_->SetActive(false);
  window_->SetActive(true);
  RunFrames(1);
  Click(window_, "Claim");
  EXPECT_EQ(Text(Part(window_, "RewardPopup"), "Value"), "9");
  // Exactly 9: the 3 gold of yesterday's finished mission must not be added.
  EXPECT_EQ(Save::shop().premMoney, 9);
}

TEST_F(DayMissions, TheDayRewardIsPaidOnceToTheFeaturedCar) {
  for (const auto [year, car] : {std::pair{2026, 4}, {2040, 3}}) {
    Clock::Simulate(DateTime(year, 3, 10));
    Save::gamesMission().Refresh();
    // Set again after the refresh for the new date, because the mission finished next exists on
    // day 0 only.
    Save::gamesMission().dayTask = 0;
    FinishFirstMission();
    Click(window_, "ClaimDay");
    // The second click must pay nothing, so the car ends with 2 blueprints and not 4. The table
    // names BluePrint4 in both years, yet in 2040 car 3 gets them.
    Click(window_, "ClaimDay");
    EXPECT_EQ(SavedCar(car).bluePrint, 2) << year;
    window_->DestroyNow();
  }
}

TEST_F(DayMissions, ACompleteCarSettlesTheDayWithoutAGrant) {
  // The car starts with its full count, so a grant would push it above that.
  const int all = SavedCar(4).bluePrint = CarConfig(4).CountBluePrint;
  FinishFirstMission();
  EXPECT_TRUE(Save::gamesMission().GetMission(Kind::Complete)->isComplete);
  Click(window_, "ClaimDay");
  EXPECT_EQ(SavedCar(4).bluePrint, all);
  EXPECT_EQ(Save::shop().premMoney, 0);
}

class Chests : public EventsTest {
 protected:
  // Returns the coins that it paid.
  static int Draw(Ref<Node> window, std::string_view chest) {
    WaitForTheWindow();
    Click(window, chest);
    RunFor(2);
    return Take(window);
  }

  static void WaitForTheWindow() {
    RunFrames(12, 0.3);
    RunFor(2);
  }

  static int Take(Ref<Node> window) {
    const int before = Save::shop().money;
    // Read before the click, then compared with the change in the purse, so each draw also checks
    // that the amount shown is the amount paid.
    const std::string shown = Text(Part(window, "Prize"), "Amount");
    Click(window, "Take");
    EXPECT_EQ(shown, fmt::format("+{}", Save::shop().money - before));
    return Save::shop().money - before;
  }

  void WriteMoneyBox() {
    WriteContent("Config/CNFBoxDayliRewards.json",
                 R"({"type": "SCRDailyRewardNew", "listRewards": {"day": 7, "boxsilver": [
        {"reward": "Money", "count": 1}, {"reward": "Money", "count": 2}, {"reward": "Money", "count": 3}]}})");
    // Selects day 7, the one day this table describes.
    Save::gamesMission().daydailyreward = 7;
  }
};

TEST_F(Chests, AnyCardOfTheDaysBoxMayComeOutOfAnyChest) {
  WriteMoneyBox();
  const Ref<Node> window = Place("Events/ChestWindow");
  std::set<int> prizes;
  // Should the three cards be equally likely, twenty draws miss one of them in about 0.09% of
  // runs, 3 * (2/3)^20.
  for (int i = 0; i < 20; ++i) {
    Save::gamesMission().countOpenBox = 1;
    window->Get<GUIDailyRewards>()->Init({});
    prizes.insert(Draw(window, "LeftChest"));
  }
  EXPECT_EQ(prizes, (std::set{1, 2, 3}));
}

// A game left with the prize on show, whether quit or killed, shows that prize again rather than drawing
// anew.
TEST_F(Chests, AShownPrizeIsThePrizeInTheNextGame) {
  WriteMoneyBox();
  std::set<int> prizes;
  for (int i = 0; i < 12; ++i) {
    Save::gamesMission().countOpenBox = 1;
    const Ref<Node> left = Place("Events/ChestWindow");
    left->Get<GUIDailyRewards>()->Init({});
    WaitForTheWindow();
    Click(left, "LeftChest");
    RunFor(2);
    const std::string shown = Text(Part(left, "Prize"), "Amount");
    // Destroying the window with the prize untaken is how the test leaves the game; the next
    // window has only the save to go by.
    left->DestroyNow();

    const Ref<Node> window = Place("Events/ChestWindow");
    window->Get<GUIDailyRewards>()->Init({});
    WaitForTheWindow();
    ASSERT_TRUE(Part(window, "Take")) << "the chests are offered again";
    EXPECT_EQ(Text(Part(window, "Prize"), "Amount"), shown);
    prizes.insert(Take(window));
    // Taking the prize resets the stored draw to -1, so that the next round draws anew.
    EXPECT_EQ(Save::gamesMission().drawnPrize, -1);
    window->DestroyNow();
  }
  EXPECT_EQ(prizes, (std::set{1, 2, 3}));
}

TEST_F(Chests, TheThreeCardWindowNeverPaysTheCardAboveTheTappedChest) {
  WriteContent("Config/CNFDailyRewards.json", R"({"type": "SCRDailyRewards", "rewards": [
      {"name": "Money", "count": 1}, {"name": "Money", "count": 2}, {"name": "Money", "count": 3}]})");
  Save::Daily().allRewards = {0, 1, 2};
  LoadScene("SpareEventWindows");
  const Ref<DailyReward> window = FindNamed("Screen")->GetInChildren<DailyReward>(Hidden::Include);
  std::set<int> prizes;
  for (int i = 0; i < 12; ++i) {
    window->Open();
    prizes.insert(Draw(window->node, "MiddleChest"));
  }
  // The middle chest belongs to the second card, worth 2, so only 1 and 3 may come out.
  EXPECT_EQ(prizes, (std::set{1, 3}));
}

}  // namespace
}  // namespace karvoss
