#pragma once

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace karvoss {

// Turns the newest finger into held halves of the screen and swipes.
class InputHelper : public Component {
 public:
  // -1 is the left half and 1 the right. A resting finger is reported every frame, a lifted one once, as 0.
  Event<int> OnTouch;
  Event<int> OnSwipe;  // Once a contact.

  void OnFrame() override;

 private:
  void Handle(const Touch& touch);
  void Moved(Vec2 delta, int half);

  Vec2 currentPosition_{};  // Pixels moved since the last reset.
  bool swipeConfirmed_ = false;
  int prevTouch_ = 0;
  int lastTouch_ = 0;
};

}  // namespace karvoss
