#pragma once

#include "platform/maths/rect.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handlers.h"

namespace karvoss {

class UiRect;
class UiScrollBar;

// Lets the player drag `content` about within the area of the content's parent. It runs in real time and cuts
// nothing off by itself: that takes a UiMask.
class UiScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;  // The content may be pulled past its ends, and springs back.
  bool inertia = true;
  float speedKept = 0.135f;  // The part of the velocity that is left after a second.
  Ref<UiScrollBar> bar;      // Hidden while everything is in view.

  Vec2 velocity{};  // Of the content, in its parent's units a second.

  // 0 shows the content's left or bottom end and 1 the other; beyond them when pulled. These lay the content
  // out first and move it at once, so they can be mixed freely with reads and writes of its position.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

  bool IsDragged() const { return dragged_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Vec2 Position() const;
  Vec2 ViewSize() const;
  // The local positions between which the content may rest; `max` shows its left and bottom ends.
  Rect Range() const;
  void SetPosition(int axis, float normalized);
  void Coast(float seconds);
  void FollowBar();

  bool dragged_ = false;
  Vec2 grip_{};  // From the finger to the content's position.
  Vec2 lastPosition_{};
  float barValue_ = 0;

  KV_FIELDS(UiScrollView, Component, content, horizontal, vertical, elastic, inertia, speedKept, bar);
};

}  // namespace karvoss
