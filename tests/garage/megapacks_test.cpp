/*
 * Opens and closes the shop's megapacks by adding wins and moving the clock, then checks the list
 * of shown packs, the markers and the card's counter. Packs take their state from the save: wins
 * open them, close times end them, and flags record what the player has seen. Asking for the shown
 * packs is itself the step that opens a due one, so the order of the calls and the clock moves
 * matters.
 */
#include "core/remote/kv_game_config.h"
#include "garage/garage_test.h"
#include "garage/shop/gui_shop_magazine.h"
#include "garage/shop/megapacks/megapack_labels.h"
#include "garage/shop/scr_show_megapacks.h"

namespace karvoss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MegapacksTest : public GarageTest {
 protected:
  static void WinMissions(int count) {
    for (int id = 0; id < count; ++id) ProgressCokies::levels().GetLevelByID(id)->won = true;
  }
  static float OpenHours() { return ShopGoods::Megapack(0).AddDate; }

  // Pack 0 opens at 3 and at 10 wins; 99 keeps the others out of reach of these tests.
  const SCRShowMegapacks packs{{{{3, 10}}, {{99}}, {{99}}, {{99}}}};
};

TEST_F(MegapacksTest, ANewGameHasNoneAndBooksNoShowing) {
  EXPECT_THAT(packs.GetShowMegapack(), IsEmpty());
  EXPECT_FALSE(packs.GetActiveUpperMarker());
  EXPECT_FALSE(packs.GetActiveWindow());
  EXPECT_THAT(Progress().ActiveMegapacks, testing::Each(false));
}

TEST_F(MegapacksTest, APackOpensOnceForEachThresholdAndRestsBetween) {
  WinMissions(5);
  EXPECT_THAT(packs.GetShowMegapack(), ElementsAre(0));
  // The pack has been closed for 13 hours, but 5 wins have not reached the second threshold.
  Pass(OpenHours() + 13);
  EXPECT_THAT(packs.GetShowMegapack(), IsEmpty());

  // Back to 11.9 hours after the close, where even 10 wins do not open it. The next step makes it
  // 12.1 hours, so the rest lasts 12.
  Pass(-1.1);
  WinMissions(10);
  EXPECT_THAT(packs.GetShowMegapack(), IsEmpty());
  Pass(0.2);
  EXPECT_THAT(packs.GetShowMegapack(), ElementsAre(0));
  // Both thresholds are used up, so waiting brings no third opening.
  Pass(OpenHours() + 13);
  EXPECT_THAT(packs.GetShowMegapack(), IsEmpty());
}

TEST_F(MegapacksTest, TheMarkerShowsUntilAPackIsSeenAndAgainInItsLastHour) {
  WinMissions(3);
  EXPECT_TRUE(packs.GetActiveUpperMarker());
  EXPECT_EQ(packs.GetActiveWindow(), 0);
  packs.SetActiveWindow();
  EXPECT_FALSE(packs.GetActiveWindow());

  // A tap on the pack silences the marker until the last hour; here half an hour is left.
  Progress().showTapMegapack[0] = true;
  EXPECT_FALSE(packs.GetActiveUpperMarker());
  Pass(OpenHours() - 0.5);
  EXPECT_TRUE(packs.GetActiveUpperMarker());
  EXPECT_TRUE(packs.GetActiveUpperMarkerLastHource());
  GlobalGame::Instance()->isNBO = true;
  EXPECT_FALSE(packs.GetActiveUpperMarker());
}

TEST_F(MegapacksTest, TheCarsPackTakesOverOnThePayDate) {
  // No missions are won, so the date alone opens pack 3.
  packs.SetValues();
  Clock::Simulate(KVGameConfig::GetNeedDate().AddDays(1));
  EXPECT_THAT(packs.GetShowMegapack(), ElementsAre(3));
  EXPECT_EQ(GUITimePeople::CountPeople(3), 0);
  EXPECT_TRUE(packs.GetActiveMarkerShop());
  SavedCar(4).bought = true;
  EXPECT_FALSE(packs.GetActiveMarkerShop());
}

TEST_F(MegapacksTest, ItsCardRunsDownAndGoesAtTheClose) {
  WinMissions(3);
  packs.SetValues();
  const Ref<Node> screen = Show("Shop/ShopScreen");
  screen->Get<GUIShopMagazine>()->SetPanel(SCRShopMagazine::eTypePurchases::MegaPack);
  EXPECT_TRUE(Find(screen, "Pack0"));
  Pass(OpenHours() * 0.75);
  // With three quarters of the time gone, a quarter of the starting value remains.
  EXPECT_EQ(GUITimePeople::CountPeople(0), ShopGoods::Megapack(0).startValue / 4);
  Pass(OpenHours());
  // The card is swapped for the closing notice only when a frame runs.
  RunFrames(1);
  EXPECT_EQ(GUITimePeople::CountPeople(0), 0);
  EXPECT_FALSE(Find(screen, "Pack0"));
  EXPECT_TRUE(Find(screen, "Gone"));
}

TEST_F(MegapacksTest, ThePeopleCounterStaysWithinItsBoundsWhateverTheClock) {
  WinMissions(3);
  packs.SetValues();
  // A reference into the save, so each row sets the close time that the counter reads: one past,
  // one about a thousand years ahead.
  DateTime& close = Progress().TimeCloseMegaPack.at(0);
  for (const auto [hoursLeft, people] : {std::pair{-5.0, 0}, {24.0 * 365 * 1000, 99999}}) {
    close = Clock::UtcNow().AddHours(hoursLeft);
    EXPECT_EQ(GUITimePeople::CountPeople(0), people) << hoursLeft;
  }
}

}  // namespace
}  // namespace karvoss
