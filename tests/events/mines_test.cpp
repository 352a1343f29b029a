/*
 * Fills mines by moving their saved times, collects from them through the window, and checks what
 * reaches the save. The fixture writes four mines, one for each kind of yield. Collecting is not
 * immediate: the payment comes some frames after the click, so tests run frames before they look,
 * and two of them change the window or the time source in between.
 */
#include "events/events_test.h"
#include "events/mines/gui_mine_controller.h"
#include "events/mines/mine_shaft.h"

namespace karvoss {
namespace {

class Mines : public EventsTest {
 protected:
  Mines() {
    WriteContent("Config/CNFMineConfig.json", R"({"type": "SCRMineConfig", "items": [
        {"id": 0, "mineType": "coins", "bank": 10, "upgradeValue": [{"addValueAnHour": 2, "price": 5}]},
        {"id": 1, "mineType": "prem", "bank": 10.5}, {"id": 2, "mineType": "fuel", "bank": 500},
        {"id": 3, "mineType": "blueprint", "bank": 2}]})");
  }

  void OpenFullMine(int id) {
    // Built once and reused, so one test can open several mines in the same window.
    if (!windows_) windows_ = Place("Events/MinesWindow");
    Save::Mines().GetMine(id)->OpenFull(Clock::UtcNow().AddMinutes(-1));
    Window()->OpenMineItem(id);
    RunFrames(1);
  }

  Ref<GUIMineController> Window() const {
    return windows_->GetInChildren<GUIMineController>(Hidden::Include);
  }

  Ref<Node> windows_;
};

TEST_F(Mines, FillEvenlyAndStopWhenFull) {
  const MineShaft mine(0);
  mine.Save().upgrade = 1;
  // One upgrade raises the bank from 10 to 12. It fills in 36000 seconds, one unit per 3000, so
  // 10799 seconds give 3 whole units. A time before the last pickup gives 0, and a late one stays
  // at 12.
  for (const auto [seconds, amount] :
       {std::pair{-9000, 0}, {2999, 0}, {3000, 1}, {10799, 3}, {36000, 12}, {90000, 12}}) {
    EXPECT_EQ(mine.CollectedAnTime(mine.Save().lastPickup.AddSeconds(seconds)), amount) << seconds;
  }
  // 4500 / 3000 = 1.5 units, so the bar of the current unit stands at a half.
  EXPECT_FLOAT_EQ(mine.OneItemSlider(mine.Save().lastPickup.AddSeconds(4500)), 0.5f);
  EXPECT_EQ(mine.SecondsUntilFull(mine.Save().lastPickup.AddDays(-1)), MineShaft::HoursSecond);
}

TEST_F(Mines, PayWholeUnitsAndFuelBeyondTheTank) {
  OpenFullMine(1);
  // The half unit is shown but not paid: 10 arrive.
  EXPECT_EQ(Text(Part(windows_, "Now"), "Value"), "10.5");
  EXPECT_FALSE(Part(windows_, "Upgrade"));
  Click(windows_, "Collect");
  RunFrames(3);
  EXPECT_EQ(Save::shop().premMoney, 10);

  const int fuel = Save::progressGame().countFuel;
  OpenFullMine(2);
  Click(windows_, "Collect");
  RunFrames(3);
  EXPECT_EQ(Save::progressGame().countFuel, fuel + 500);
}

TEST_F(Mines, GiveTheKindsOfBlueprintInTurn) {
  // The saved counter moves on at each pickup: the fifth gives armor again, as the first did.
  const Save::Shop& shop = Save::shop();
  for (const int* stock : {&shop.bluePrintArmor, &shop.bluePrintFuel, &shop.bluePrintDamage,
                           &shop.bluePrintSpeed, &shop.bluePrintArmor}) {
    const int before = *stock;
    OpenFullMine(3);
    Click(windows_, "Collect");
    RunFrames(3);
    EXPECT_EQ(*stock, before + 2);
  }
}

TEST_F(Mines, ALateReplyPaysTheMineThatWasAskedForUnlessTheWindowIsGone) {
  OpenFullMine(1);
  Click(windows_, "Collect");
  // Another mine is opened and the window closed while the reply is under way; mine 1 must still
  // pay its 10.
  Window()->OpenMineItem(0);
  Window()->CloseWindow();
  RunFrames(3);
  EXPECT_EQ(Save::shop().premMoney, 10);

  OpenFullMine(1);
  Click(windows_, "Collect");
  windows_->DestroyNow();
  RunFrames(3);
  // Still 10: the second collection was dropped with its window.
  EXPECT_EQ(Save::shop().premMoney, 10);
}

TEST_F(Mines, WithoutATrustedTimeNothingIsLost) {
  WriteContent("TimeServer.txt", "");
  ExpectError("exception parser");
  OpenFullMine(0);
  Click(windows_, "Collect");
  ASSERT_TRUE(RunUntil([&] { return bool(Part(windows_, "NoTime")); }));
  EXPECT_FALSE(Part(windows_, "Fetching"));
  EXPECT_EQ(Save::shop().money, 0);
  // The mine stays full, so the player can collect later.
  EXPECT_TRUE(MineShaft(0).IsOpenAndFull(Clock::UtcNow()));
}

}  // namespace
}  // namespace karvoss
