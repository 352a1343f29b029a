/*
 * Feeds raw finger and key events to InputFeed and reads them back through Input. Events wait
 * until BeginFrame turns them into the state of one frame, so each test queues events, begins a
 * frame and then checks. Both classes are static, so the fixture resets the process state first;
 * otherwise a setting such as SetMultiTouch(false) would reach the next test.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/state/process_state.h"

namespace karvoss {
namespace {

class InputTest : public testing::Test {
  void SetUp() override { ProcessState::Reset(); }
};

TEST_F(InputTest, AQuickTapIsSpreadOverTwoFrames) {
  InputFeed::FingerDown(0, {10, 10});
  InputFeed::FingerUp(0, {12, 10});
  // Down and up arrived together, but the release is held back a frame so that the press can be
  // seen.
  InputFeed::BeginFrame();
  EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
  InputFeed::BeginFrame();
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(2, 0));
  InputFeed::BeginFrame();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::PointerPosition(), Vec2(12, 10));
}

TEST_F(InputTest, ARestingFingerIsStationaryEveryFrameAndShutsOutOthersWithoutMultiTouch) {
  Input::SetMultiTouch(false);
  InputFeed::FingerDown(3, {10, 10});
  InputFeed::FingerDown(4, {90, 10});
  // This frame takes up the press itself; the finger counts as stationary from the next one.
  InputFeed::BeginFrame();
  for (int frame = 0; frame < 3; ++frame) {
    InputFeed::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  }
}

TEST_F(InputTest, KeyRepeatIsNoNewPressAndLosingTheFocusLetsGo) {
  InputFeed::KeyDown(*KeyNamed("UP"));
  InputFeed::FingerDown(0, {1, 1});
  InputFeed::BeginFrame();
  EXPECT_TRUE(Input::KeyPressed(Key::Up));
  // A second KeyDown without a KeyUp is a repeat: the key stays held, and the axis stays at 1,
  // without a new press.
  InputFeed::KeyDown(Key::Up);
  InputFeed::BeginFrame();
  EXPECT_FALSE(Input::KeyPressed(Key::Up));
  EXPECT_EQ(Input::VerticalAxis(), 1);
  InputFeed::ReleaseAll();
  InputFeed::BeginFrame();
  EXPECT_TRUE(Input::KeyReleased(Key::Up) && Input::PointerReleased());
}

}  // namespace
}  // namespace karvoss
