/*
 * Remembers where each finger landed and measures a swipe by its total travel from there, not by
 * its speed.
 */
#include "devtools/debug/swipe_handler.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace karvoss::Norvane::DebugModule {
namespace {

constexpr int kSwipePercentOfHeight = 30;

}  // namespace

KV_REGISTER(SwipeHandler);

void SwipeHandler::OnFrame() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) allTouches[touch.finger] = touch.position;
    if (touch.phase == TouchPhase::Ended) allTouches.erase(touch.finger);
  }
  // all_of over no touches is true, so without the empty test a touch count of 0 would fire onShow
  // on an idle screen.
  if (allTouches.empty() || std::ssize(allTouches) < minTouchCount) return;
  if (AllMoved(-1)) {
    onShow();
  } else if (AllMoved(1)) {
    onHide();
  }
}

bool SwipeHandler::AllMoved(float direction) const {
  const float needed = Screen::Size().y * kSwipePercentOfHeight / 100;
  if (std::ssize(Input::Touches()) != std::ssize(allTouches)) return false;
  // On a screen 1000 high, a finger going from 800 to 500 gives -300 * -1 = 300, just enough.
  return std::ranges::all_of(Input::Touches(), [&](const Touch& touch) {
    const auto start = allTouches.find(touch.finger);
    return start != allTouches.end() && (touch.position.y - start->second.y) * direction >= needed;
  });
}

}  // namespace karvoss::Norvane::DebugModule
