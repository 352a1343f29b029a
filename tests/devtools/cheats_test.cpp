/*
 * Calls the cheats as plain functions and reads their effect straight from the save, whose parts
 * are reached through static accessors. No frames are run, so an effect has to be complete when
 * the call returns. Where a test depends on a certain start, it writes that into the save first.
 */
#include "devtools/cheats/cheats.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/save/achievements.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "platform/time/clock.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Save = ProgressCokies;

// The cheats that only change the save; tests/play/devtools/cheats.play presses the others in the game.
class CheatsTest : public SceneTest {};

TEST_F(CheatsTest, OpenAllCarsOwnsTheTableAndLeavesRecordsBeyondIt) {
  const auto& table = ConfigLoader::CarUpgrade()->Cars;
  // A reference into the save and not a copy: the resize below changes what the cheat will find,
  // and its work shows up here.
  std::vector<Save::Shop::Car>& cars = Save::shop().cars;
  // Two records more than the table has; they must be neither bought nor cut off.
  cars.resize(table.size() + 2);
  cars.front().isSpecialCar = true;
  Cheats::OpenAllCars();
  for (size_t index = 0; index < table.size(); ++index) {
    EXPECT_TRUE(cars[index].bought) << index;
    EXPECT_EQ(cars[index].bluePrint, table[index].CountBluePrint) << index;
  }
  EXPECT_EQ(cars.front().CountUpgrades(), 4 * Save::Shop::Car::kHighestLevel);
  EXPECT_FALSE(cars.back().bought);
  EXPECT_EQ(cars.size(), table.size() + 2);
}

TEST_F(CheatsTest, FuelGoesBeyondTheTankAndUpgradesResetOnlyWithinTheList) {
  Save::progressGame().SetCountFuel(25);
  Cheats::AddFuel();
  // From 25 to 75: one call adds 50.
  EXPECT_EQ(Save::progressGame().CountFuel(), 75);
  Save::shop().cars.at(1).SetAllLevels(3);
  Cheats::ChangeUpgradeCar(1);
  // No car has this index, so the call has to pass without a throw and without effect.
  Cheats::ChangeUpgradeCar(999);
  EXPECT_EQ(Save::shop().cars.at(1).CountUpgrades(), 0);
}

TEST_F(CheatsTest, AchievementsRiseByTheirStepsEachTime) {
  Cheats::RaiseAchievements();
  Cheats::RaiseAchievements();
  // Two calls from zero make 30 and 20000, so one call adds 15 and 10000.
  EXPECT_EQ(Save::achivs().Mech2.currentCount, 30);
  EXPECT_EQ(Save::achivs().Magnat.currentCount, 20000);
}

TEST_F(CheatsTest, ThreeMegapacksOpenForADayAfterAReset) {
  Save::ProgressGame& progress = Save::progressGame();
  // Five entries on purpose: afterwards the list must hold exactly three, not three changed ones
  // out of five.
  progress.ActiveMegapacks = {false, false, false, false, false};
  Cheats::ResetMegapacks();
  Cheats::ActivateMegapacks();
  EXPECT_EQ(progress.ActiveMegapacks, (std::vector{true, true, true}));
  EXPECT_EQ(progress.buyMegaPacks, (std::vector{false, false, false}));
  EXPECT_EQ(progress.showWindowMegapack, (std::vector{true, true, true}));
  // An exact comparison, so nothing that moves the clock may come between the cheat and this line.
  EXPECT_EQ(progress.TimeCloseMegaPack, std::vector(3, Clock::UtcNow().AddDays(1)));
}

}  // namespace
}  // namespace karvoss
