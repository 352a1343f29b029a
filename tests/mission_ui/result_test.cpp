/*
 * Pays out rewards through the win box and the finish window and reads the coins that arrive in
 * the saved shop. Reading the money also sets it to zero, so a check covers what was paid since
 * the last one, and payments from both sources add up when no reading lies between them. Completed
 * missions are imitated by writing blueprint counts into the saved levels, which changes what the
 * last box gives.
 */
#include "core/helpers/helpers.h"
#include "core/save/game_mission.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission_ui/display_test.h"
#include "mission_ui/result/finish_window.h"
#include "mission_ui/result/reward_win_box.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Ending = MANTaskManager::eTypeOver;

class ResultTest : public DisplayTest {
 protected:
  // Boxes of 1, 10, 100... coins.
  void GiveCoinBoxes(int count) {
    task_.rewards.clear();
    // The amounts are powers of ten, so a sum tells which box was paid and whether it was doubled:
    // 20 can only be the second box twice.
    for (int i = 0, coins = 1; i < count; ++i, coins *= 10)
      task_.rewards.push_back({.TypeReward = "Money", .StartValues = i + 1, .Suma = coins});
  }

  static int CoinsGained() { return std::exchange(ProgressCokies::shop().money, 0); }
  Ref<RewardWinBox> Box() { return view_->FinishResult->finishBoxReward(); }

  // With 200 coins from kills and 30 from combos.
  void Finish(Ending ending, bool won) {
    hud_->SetFinishWindow(ending, 200, 4, 125.7f, won, 1, 9, false);
    hud_->InitStatistik(ending, won, 200, 50, 2, 80, 11, 30, 12, 13);
  }

  void SetUp() override { CoinsGained(); }
};

TEST_F(ResultTest, EachStepGrantsItsOwnRewardWhateverTheListsLength) {
  struct Case {
    int rewards, step, completedMissions, coins;
  };
  // The last box pays twice.
  const Case kCases[] = {{3, 0, 0, 1},  {3, 2, 0, 100}, {3, 3, 0, 200}, {3, 3, 1, 20}, {3, 4, 0, 0},
                         {2, 2, 0, 20}, {2, 3, 0, 0},   {1, 1, 2, 2},   {1, 1, 2, 2},  {0, 0, 0, 0}};
  for (const Case& example : kCases) {
    GiveCoinBoxes(example.rewards);
    for (const int id : {0, 1})
      ProgressCokies::levels().GetLevelByID(id)->rewardBluePrint = id < example.completedMissions ? 4 : 0;
    Box()->GetRewardFromBox(example.step);
    EXPECT_EQ(CoinsGained(), example.coins) << example.rewards << " rewards, step " << example.step;
  }
}

TEST_F(ResultTest, LaterLastBoxesNeverRepeatAndTournamentBlueprintsAreNotMultiplied) {
  GiveCoinBoxes(3);
  for (const int id : {0, 1}) ProgressCokies::levels().GetLevelByID(id)->rewardBluePrint = 4;
  for (int i = 0, last = 0; i < 20; ++i) {
    Box()->GetRewardFromBox(3);
    const int coins = CoinsGained();
    // std::exchange returns the previous amount and stores the new one, so neighbouring grants are
    // compared. Starting from 0 also makes an unpaid first grant fail.
    EXPECT_NE(coins, std::exchange(last, coins));
  }
  EXPECT_EQ(ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::LastBox)->MyValues, 20);
  task_.rewards = {{.TypeReward = "BluePrintBossCarEvent", .Suma = 1}};
  // With one reward, step 1 is the last box, the one that doubles coins, yet the blueprint count
  // must be 1.
  Box()->GetRewardFromBox(1);
  EXPECT_EQ(ProgressCokies::shop().cars.at(Helpers::BOSSEVENTCAR).bluePrint, 1);
}

TEST_F(ResultTest, OnlyAWinAtTheLinePaysForCombos) {
  const std::tuple<Ending, bool, int, const char*> kCases[] = {
      {Ending::Finish, true, 230, "Job done"},
      {Ending::ByTime, true, 200, "Out of time"},
      {Ending::Finish, false, 200, "Your car was wrecked"}};
  for (const auto& [ending, won, coins, panel] : kCases) {
    // A fresh display for each case keeps the panel of the ending before from satisfying the
    // checks.
    LoadDisplay();
    Finish(ending, won);
    RunFor(0.5);
    EXPECT_EQ(CoinsGained(), coins);
    EXPECT_TRUE(Shows(panel) && Shows("02:05") && Shows("4/9")) << panel;
  }
}

TEST_F(ResultTest, WithoutAGrantTheWindowGoesStraightToItsButtons) {
  GiveCoinBoxes(2);
  Box()->box = 3;
  // Step 3 is past the end of a list of two, so no reward is granted. Tap() then waits for the
  // exit button without a box being opened.
  Box()->GetRewardFromBox(3);
  Finish(Ending::Finish, true);
  Tap(view_->ExitFinich->node);
  EXPECT_EQ(Sent("Exit"), 1);
}

TEST_F(ResultTest, TheWindowCountsUpToWhatTheDoubleCoinsPeriodCredited) {
  ProgressCokies::progressGame().doubleCoins = Clock::UtcNow() + TimeSpan::FromHours(1);
  GiveCoinBoxes(3);
  Box()->GetRewardFromBox(2);
  Finish(Ending::Finish, true);
  Tap(Box()->node->FindChild("Boxes/GoldBox"));
  RunFrames(40, 0.25);
  // The box gives 100 and the finish 200 + 30, and the period doubles the sum: 2 * 330 = 660. The
  // 40 frames make 10 seconds for the counter to arrive at the same figure.
  EXPECT_EQ(CoinsGained(), 660);
  EXPECT_EQ(view_->FinishResult->Money->text, "660");
}

}  // namespace
}  // namespace karvoss
