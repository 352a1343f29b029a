/*
 * Checks that preparing the offer reminder leaves three saved packs, of which only the second
 * runs, for seven more minutes.
 */
#include "devtools/test_panels/test_panels.h"
#include "core/save/progress_cokies.h"
#include "core/save/progress_game.h"
#include "platform/time/clock.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class TestPanelsTest : public SceneTest {};

TEST_F(TestPanelsTest, TheOfferReminderStartsShortListsAfresh) {
  auto& progress = ProgressCokies::progressGame();
  // Two flags are one too few, so that list is refilled with false, while the three close times
  // are long enough and the third survives.
  progress.ActiveMegapacks = {true, true};
  progress.TimeCloseMegaPack = {Clock::UtcNow(), Clock::UtcNow(), Clock::UtcNow().AddDays(3)};
  NotificationTimersTest::PrepareOfferReminder();
  EXPECT_EQ(progress.ActiveMegapacks, (std::vector{false, true, false}));
  EXPECT_EQ(progress.TimeCloseMegaPack.size(), 3u) << "three entries are kept";
  EXPECT_EQ(progress.TimeCloseMegaPack[1], Clock::UtcNow().AddMinutes(7));
  EXPECT_EQ(progress.TimeCloseMegaPack[2], Clock::UtcNow().AddDays(3));
}

}  // namespace
}  // namespace karvoss
