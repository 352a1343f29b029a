/*
 * Picks one touch a frame and turns it into events. OnFrame chooses the finger that began last,
 * Handle sorts it by phase, and Moved adds up its movement until that is long enough for a swipe.
 */
#include "mission/input/input_helper.h"

#include "platform/render/screen.h"

namespace karvoss {
namespace {

constexpr float kSwipePixels = 62.5f;

}  // namespace

KV_REGISTER(InputHelper);

void InputHelper::OnFrame() {
  if (Time::Scale() == 0 || Input::Touches().empty()) return;
  // The first touch stands in when the finger in lastTouch_ is not among the touches.
  Touch chosen = Input::Touches().front();
  for (const Touch& touch : Input::Touches()) {
    // Tested before the match below, so a new finger is chosen in the same pass. Of two that begin
    // in one frame, the later in the list wins.
    if (touch.phase == TouchPhase::Began) lastTouch_ = touch.finger;
    if (touch.finger == lastTouch_) chosen = touch;
  }
  Handle(chosen);
}

void InputHelper::Handle(const Touch& touch) {
  // The exchange stores this finger and compares the one before it. The delta of a finger that has
  // just taken over is dropped, so it adds nothing to the other's swipe.
  const bool isSameFinger = std::exchange(prevTouch_, touch.finger) == touch.finger;
  const int middle = Screen::Width() / 2;
  const int half = touch.position.x < float(middle) ? -1 : 1;
  switch (touch.phase) {
    case TouchPhase::Began: currentPosition_ = {}; break;
    case TouchPhase::Moved: Moved(isSameFinger ? touch.delta : Vec2{}, half); break;
    case TouchPhase::Stationary: OnTouch(half); break;
    case TouchPhase::Ended:
      swipeConfirmed_ = false;
      currentPosition_ = {};
      OnTouch(0);
      break;
  }
}

void InputHelper::Moved(Vec2 delta, int half) {
  currentPosition_ += delta;
  // The sum is measured, not the path: 40 pixels right and then 40 left leave a length of 0.
  if (Length(currentPosition_) <= kSwipePixels) return;
  currentPosition_ = {};
  // The flag stays set until the touch ends, so later stretches of the same contact reset the sum
  // without a second event.
  if (!std::exchange(swipeConfirmed_, true)) OnSwipe(half);
}

}  // namespace karvoss
