/*
 * Tests the frame rate display and the finger gesture that shows and hides the debug bar. Both do
 * their work in frames, so a test changes the time scale or feeds finger events, runs frames and
 * then reads the visible panels or isDebug. The facade is static and has to be created with Init
 * first; before that, even setting it to true leaves it off.
 */
#include "devtools/debug/debug_facade.h"
#include "devtools/debug/frame_rate.h"
#include "platform/input/input.h"
#include "platform/panels/panels.h"
#include "platform/render/screen.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Norvane::DebugModule::DebugFacade;
using Norvane::DebugModule::HUDFPS;

class DebugTest : public SceneTest {
 protected:
  // Compares the whole text of a panel, so the rate, the mean and the line break all have to
  // match.
  static bool Shows(std::string_view text) {
    return std::ranges::any_of(Panels::Visible(),
                               [&](const Panels::Shown& shown) { return shown.text == text; });
  }

  // Fingers come down together at mid height, and all but the still ones move down by that share of the
  // screen.
  static void Swipe(int fingers, float share, int still = 0) {
    const float height = Screen::Size().y;
    for (int finger = 1; finger <= fingers; ++finger)
      InputFeed::FingerDown(finger, {100.f * finger, height * 0.6f});
    // This frame lets the gesture see where the fingers came down before they move; a share of
    // 0.31 then takes them from 0.6 to 0.29 of the height.
    RunFrames(1);
    // The still fingers are the first ones: with four fingers and one still, finger 1 stays and 2
    // to 4 move.
    for (int finger = 1 + still; finger <= fingers; ++finger)
      InputFeed::FingerMove(finger, {100.f * finger, height * (0.6f - share)});
    RunFrames(1);
  }
  static void Lift(int fingers) {
    for (int finger = 1; finger <= fingers; ++finger) InputFeed::FingerUp(finger, {});
    RunFrames(1);
  }
};

TEST_F(DebugTest, FramesWithoutTimeAreLeftOutOfTheRate) {
  Time::SetScale(0);
  Build(R"({"HUDFPS": {}})");
  RunFrames(30);
  EXPECT_TRUE(Shows(" FPS\n AVR")) << "no reading without a counted frame";
  Time::SetScale(1);
  RunFrames(40);  // A rate just below 60, which the mean cuts to a whole number.
  EXPECT_TRUE(Shows("60.0 FPS\n59 AVR"));
  Time::SetScale(0);
  RunFrames(60);
  Time::SetScale(1);
  RunFrames(31);
  EXPECT_TRUE(Shows("60.0 FPS\n59 AVR")) << "the stopped frames left the mean alone";
}

TEST_F(DebugTest, TheBarShowsForEnoughFingersDraggedFarEnough) {
  ASSERT_FALSE(DebugFacade::isDebug());
  DebugFacade::SetIsDebug(true);
  EXPECT_FALSE(DebugFacade::isDebug()) << "setting it creates nothing";
  DebugFacade::Init();

  // Together with the 0.31 below this encloses the distance that is needed.
  Swipe(3, 0.29f);
  EXPECT_FALSE(DebugFacade::isDebug());
  // Each swipe puts down fingers numbered from 1 again, so the previous ones have to be lifted
  // first.
  Lift(3);
  Swipe(2, 0.4f);
  EXPECT_FALSE(DebugFacade::isDebug());
  Lift(2);
  // Three fingers move far enough here, as many as succeed below, but the one that stays spoils
  // the gesture.
  Swipe(4, 0.4f, 1);
  EXPECT_FALSE(DebugFacade::isDebug()) << "one finger stayed";
  Lift(4);
  Swipe(3, 0.31f);
  EXPECT_TRUE(DebugFacade::isDebug());
  Lift(3);
  Swipe(3, -0.31f);
  EXPECT_FALSE(DebugFacade::isDebug());
  Lift(3);
}

}  // namespace
}  // namespace karvoss
