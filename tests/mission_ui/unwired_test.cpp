/*
 * Drives small mission widgets by building them under the HUD node, tapping them and letting time
 * run, then compares what is shown with what is saved. It covers two reporting buttons, a coin
 * popup, the statistics block and the card prize. The level record, the shop and task_ are shared
 * between steps, so a second run inside one test starts from what the first run left there.
 */
#include "core/save/levels.h"
#include "core/save/shop.h"
#include "mission_ui/display_test.h"
#include "mission_ui/unwired/list_text.h"
#include "mission_ui/unwired/reward_on_finish.h"
#include "mission_ui/unwired/small_widgets.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

class UnwiredTest : public DisplayTest {
 protected:
  // Returns a reference into the saved levels, so a test can set a record as well as read it. The
  // level kMission must exist, because the lookup result is dereferenced at once.
  static ProgressCokies::Levels::LevelsItem& Record() {
    return *ProgressCokies::levels().GetLevelByID(kMission);
  }

  // Picks the left card once the shuffle is over, tries another, and takes the reward.
  void PickACard() {
    const Ref<Node> window = Instantiate(Templates::Load("samples/results/PickACard"), hud_->node);
    window->SetActive(true);
    RunFor(2.5);
    Tap(FindNamed("Card1"));
    // This second pick must not add a payout: the totals expected by the card test allow one
    // reward per window.
    window->Get<RewardOnFinish>()->ClickHandlerReward(2);
    Tap(window->FindChild("Prize/Frame/Body/Take"));
    ASSERT_TRUE(RunUntil([&] { return !window->IsActive(); }));
  }
};

TEST_F(UnwiredTest, OnlyTheTwoNamedButtonsReport) {
  std::string heard;
  for (const char* name : {"btn_brake", "btn_other"}) {
    const Ref<Node> button = Build(R"({"UiImage": {}, "ButtonEvents": {}})", hud_->node);
    // The name is set after Build, so a component that read it while being built would miss it.
    button->name = name;
    button->Get<ButtonEvents>()->NewUp +=
        {this, [&](const std::string& message, bool down) { heard += message + (down ? "+" : "-"); }};
    Tap(button);
  }
  // One tap reports a down and an up, hence the two parts, while btn_other adds nothing.
  EXPECT_EQ(heard, "Brake+Brake-");
}

TEST_F(UnwiredTest, TheCoinPopupOpensItsPageAndEitherCloseButtonShutsIt) {
  const auto popup = Build(R"({"GUIShopInGame": {"closeBtn": "Close", "coins": {"go": "Coins"}}, "children": [
    {"name": "Coins", "active": false}, {"name": "Close", "UiImage": {}, "UiButton": {}}]})",
                           hud_->node)
                         ->Get<GUIShopInGame>();
  popup->Init();
  ASSERT_TRUE(popup->node->FindChild("Coins")->IsActive());
  Tap(FindNamed("Close"));
  EXPECT_FALSE(popup->node->FindChild("Coins")->IsActive()) << "the absent second button is no matter";
  for (const auto& bundle : GUIShopInGame::GetItems()) EXPECT_TRUE(bundle);
}

TEST_F(UnwiredTest, AFirstWinSetsTheTimeQuietlyAndAFasterOneMarksItEvenWhenSkipped) {
  const auto block = Instantiate(Templates::Load<ListText>("samples/results/StatisticsBlock"), hud_->node);
  const Ref<Node> mark = block->node->FindChild("Frame/Body/Records/time");
  RoutineHandle sequence = block->Start(block->SetVisibleStatisticWindow(3, 250, 90, true, 0, 8));
  ASSERT_TRUE(RunUntil([&] { return !sequence.IsRunning(); }));
  EXPECT_TRUE(Shows("01:30") && Shows("3/8") && Shows("250"));
  EXPECT_FALSE(mark->IsActive());

  // 80 seconds beats the saved 90, so the time is marked and stored, while 1 kill leaves the
  // record of 3. Skip is tapped with the routine still running, and the final values must be there
  // all the same.
  sequence = block->Start(block->SetVisibleStatisticWindow(1, 70, 80, true, 0, 8));
  Tap(FindNamed("Skip"));
  RunFor(0.4);
  EXPECT_TRUE(Shows("70") && mark->IsActive());
  EXPECT_EQ(Record().RecordTime, 80);
  EXPECT_EQ(Record().RecordKill, 3);
}

TEST_F(UnwiredTest, NoKillsAndNoCombosAreNeverMarkedAsRecords) {
  const auto block = Instantiate(Templates::Load<ListText>("samples/results/StatisticsBlock"), hud_->node);
  for (const auto [kills, combos, marked] : {std::tuple{0, 0, false}, {2, 1, true}}) {
    // From -1 even a result of 0 is stored as the new record, yet it must stay unmarked; 2 kills
    // and 1 combo are both stored and marked.
    Record().RecordKill = Record().RecordCombo = -1;  // None yet.
    const RoutineHandle sequence =
        block->Start(block->SetVisibleStatisticWindow(kills, 10, 60, false, combos, 8));
    ASSERT_TRUE(RunUntil([&] { return !sequence.IsRunning(); }));
    for (const char* mark : {"kills", "combos"})
      EXPECT_EQ(block->node->FindChild(fmt::format("Frame/Body/Records/{}", mark))->IsActive(), marked)
          << kills;
    EXPECT_EQ(Record().RecordKill, kills);
    EXPECT_EQ(Record().RecordCombo, combos);
  }
}

TEST_F(UnwiredTest, ACardsBlueprintIsGivenOnceAndThenItsSubstituteIfThereIsOne) {
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  shop.bluePrintArmor = shop.premMoney = 0;
  // The first pick pays 2 blueprints, the second pays the substitute of 5 Prem, and the third,
  // with no substitute left, pays 2 blueprints again: 4 and 5 in all.
  task_.rewards = {{.TypeReward = "BluePrintArmor", .StartValues = 1, .Suma = 2}};
  task_.rewardSubstitute = {{.TypeReward = "Prem", .Suma = 5}};
  PickACard();
  PickACard();  // No reward names this step, so the tapped one counts.
  task_.rewardSubstitute.clear();
  PickACard();
  EXPECT_EQ(shop.bluePrintArmor, 4);
  EXPECT_EQ(shop.premMoney, 5);
  EXPECT_EQ(Record().rewardBluePrint, 3);
}

}  // namespace
}  // namespace karvoss
