/*
 * Checks small pieces of the garage one at a time, from upgrade markers to the drawing of a car.
 * The panel tests put their case into the wallet, the saved car or a static flag, then let frames
 * or the clock run before they read the panel. The image tests compare single pixels of a result.
 */
#include "garage/extras/gui_achtung_window.h"
#include "garage/garage_test.h"
#include "garage/model/marker_upgrade.h"
#include "garage/photo/gui_photo_window.h"
#include "garage/widgets/car_drawing.h"
#include "garage/widgets/gui_garage_star.h"
#include "garage/widgets/gui_skip_boss_car.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/render/image.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"

namespace karvoss {
namespace {

// Blue means that only the coins are short, yellow only the blueprints. The green row comes last
// and leaves the wallet able to pay, so the running upgrade alone accounts for the first none
// after it.
TEST_F(GarageTest, AMarkerTellsWhatIsThereForTheNextLevel) {
  using enum MarkerUpgrade::ETypeMarker;
  const CarStat& armor = *CarStat::Find("Armor");
  const StepPrice price = StepPrice::Of(0, armor);
  for (const auto& [lessMoney, lessBlueprints, marker] :
       {std::tuple{1, 1, none}, {1, 0, blue}, {0, 1, yellow}, {0, 0, green}}) {
    Wallet().money = price.money - lessMoney;
    Wallet().bluePrintArmor = price.blueprints - lessBlueprints;
    EXPECT_EQ(MarkerUpgrade::For(0, armor), marker);
  }
  Append(Wallet().upgrades, {.car = 0, .key = "Armor"});
  EXPECT_EQ(MarkerUpgrade::For(0, armor), none);
  SavedCar(1).armorProgress = 4;
  EXPECT_EQ(MarkerUpgrade::For(1, armor), none);
}

// Progress is 4 and showUpgrade 3, so step 3 is full at once while step 4 is still filling after
// two frames. The upgrade under way takes step 5, in another colour.
TEST_F(GarageTest, StarsAnimateOnlyTheNewStepsAndMarkThoseUnderWay) {
  SavedCar(0).armorProgress = 4;
  SavedCar(0).showUpgrade = 3;
  Append(Wallet().upgrades, {.car = 0, .key = "Fuel"});
  const Ref<Node> panel = Show("Garage/Screen/Stars");
  const auto segment = [&](int step) {
    return Find(panel, fmt::format("Step{}/Fill", step))->Get<UiImage>();
  };
  RunFrames(2);
  EXPECT_EQ(segment(3)->Fill(), 1);
  EXPECT_LT(segment(4)->Fill(), 0.5f);
  RunFor(0.3);
  EXPECT_EQ(segment(4)->Fill(), 1);
  EXPECT_TRUE(Find(panel, "Nitro/Burst"));
  EXPECT_FALSE(Find(panel, "Health/Lit"));
  EXPECT_EQ(segment(5)->Fill(), 1);
  EXPECT_NE(segment(5)->color, segment(4)->color);
  EXPECT_EQ(segment(6)->Fill(), 0);
  EXPECT_EQ(SavedCar(0).showStars, 1);

  // A fraction is written as a percentage; the rocket bonus is cut to a whole number.
  EXPECT_EQ(GUIGarageStar::BonusText({ETypeStarEffect::Health, 0.15f}), "+15%");
  EXPECT_EQ(GUIGarageStar::BonusText({ETypeStarEffect::Rocket, 2.7f}), "+2");
}

TEST_F(GarageTest, ACooldownGetsCheaperAndEndsByItself) {
  const CarUpgreding& config = CarConfig(9);
  SavedCar(9).timeNextPlay = Clock::UtcNow().AddMinutes(config.TimeReload);
  const Ref<Node> panel = Show("Garage/Screen/Cooldown");
  ASSERT_TRUE(panel->Get<GUISkipBossCar>()->Init(9));
  RunFrames(1);
  EXPECT_EQ(Text(panel, "Price"), std::to_string(config.PriceSkip));
  // Pass takes hours, hence the division by 60. Half a minute of the cooldown is left.
  Pass((config.TimeReload - 0.5) / 60);
  RunFrames(1);
  EXPECT_EQ(Text(panel, "Price"), "1");
  EXPECT_EQ(Text(panel, "Left"), "00:00:29");
  Pass(1);
  RunFrames(1);
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(GarageTest, TheDaysLeftWarningComesOnceADayUntilItIsDeclined) {
  const Ref<Node> window = Show("Garage/AchtungWindow");
  // Show clears this flag as it opens the window, so it has to be set beforehand.
  GUIUpperPanel::ShowDayWarning = true;
  window->Get<GUIAchtungWindow>()->Show(1);
  EXPECT_EQ(Text(window, "Days"), "1 day");
  EXPECT_FALSE(GUIUpperPanel::ShowDayWarning);

  Click(window, "NotAgain");
  Click(window, "Later");
  window->Get<GUIAchtungWindow>()->Show(3);
  EXPECT_FALSE(window->IsActive());
}

// Halving brings stamp pixel (70, 18) to (35, 9), and a shift of -30 and +60 puts it at (5, 69).
// The next pixel must stay pure green.
TEST(PhotoTest, TheStampIsHalvedAndShiftedIntoTheTopLeftCorner) {
  Image stamp(80, 20, kClear);
  stamp.SetPixel(70, 18, Color{1, 0, 0, 0.5f});
  const Image photo = GUIPhotoWindow::CombineTextures(Image(100, 100, Color{0, 1, 0, 1}), stamp);
  EXPECT_NEAR(photo.GetPixel(5, 69).r, 0.5, 0.01);
  EXPECT_NEAR(photo.GetPixel(5, 69).g, 0.75, 0.01);
  EXPECT_EQ(photo.GetPixel(6, 69).g, 1);
}

// The small boxes stand on the ends of a body 4 long, centred half a unit, or an eighth of the
// width, from either edge. The left one is inactive and must leave its place clear.
TEST_F(SceneTest, ACarIsDrawnNoseToTheRightWithoutItsHiddenParts) {
  const Image drawing = CarDrawing::Draw(Build(R"({"rotation": [0, 270, 0], "children": [
    {"MeshRenderer": {"mesh": {"box": [1, 1, 4]}}},
    {"position": [0, 1, -1.5], "MeshRenderer": {"mesh": {"box": 1}}},
    {"position": [0, 1, 1.5], "MeshRenderer": {"mesh": {"box": 1}}, "active": false}]})"));
  const int high = drawing.Height() * 3 / 4;
  EXPECT_GT(drawing.GetPixel(drawing.Width() * 7 / 8, high).a, 0);
  EXPECT_EQ(drawing.GetPixel(drawing.Width() / 8, high).a, 0);
}

}  // namespace
}  // namespace karvoss
