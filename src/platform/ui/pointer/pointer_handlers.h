// What a component implements to hear pointers. The mouse is a finger: it is over nothing until its button is
// down. Taps reach interface graphics that take hits and, behind them, the colliders that a WorldTaps sees.
#pragma once

#include "platform/maths/vector.h"
#include "platform/scene/ref.h"

namespace karvoss {

class Node;

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int finger = 0;
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
  Vec2 pressPosition{};
  bool dragging = false;
  Ref<Node> hit;  // What is under the finger now.
};

// Heard by the node under the finger and by all its ancestors. A press is an enter; a release is an exit, and
// so is being hidden or covered.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}

 protected:
  ~HoverHandler() = default;
};

// Heard by the nearest node, from the one under the finger upwards, that has such a handler. The click
// follows the release when the finger is still on that node, unless a drag of another node has taken over.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

// Likewise heard by the nearest node that has one, once the finger has moved a little.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace karvoss
