/*
 * Moves the content by finger, wheel, momentum, spring or scroll bar, within the limits that Range
 * works out afresh from the current layout. A drag sets the position directly, and OnLateFrame
 * meanwhile measures the velocity from it. After release Coast spends that velocity or springs the
 * content back. The bar is matched last, once the position for the frame is known.
 */
#include "platform/ui/controls/ui_scroll_view.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

constexpr float kSpringSeconds = 0.1f;
constexpr float kRestingSpeed = 1;
constexpr float kVelocityResponse = 10;  // How quickly, per second, the velocity follows the finger.
constexpr float kWheelStep = 90;         // Layout units a notch.

// However far the finger pulls, the content gives less than the view's length.
float Resisted(float pull, float viewLength) {
  // In a view of 100, a pull of 100 moves the content by about 35, and longer pulls approach 100
  // without reaching it.
  constexpr float kGive = 0.55f;
  return Sign(pull) * viewLength * (1 - 1 / (std::abs(pull) * kGive / viewLength + 1));
}

}  // namespace

KV_REGISTER(UiScrollView);

Vec2 UiScrollView::NormalizedPosition() const {
  LayOutNow(content->node);
  const Rect range = Range();
  const auto along = [&](int axis) {
    // `max` stands for 0 and `min` for 1: in a range from -300 to 0, position -75 gives 0.25.
    // Content with no room to move gives 0 instead of dividing by zero.
    return range.Size()[axis] > 0 ? (range.max - Position())[axis] / range.Size()[axis] : 0;
  };
  return {along(0), along(1)};
}

void UiScrollView::SetPosition(int axis, float normalized) {
  LayOutNow(content->node);
  const Rect range = Range();
  Vec2 position = Position();
  position[axis] =
      LerpUnclamped(range.max[axis], range.min[axis], std::isfinite(normalized) ? normalized : 0);
  content->SetLocalPosition(position);
  // Left-over momentum would carry the content away from the place just set.
  velocity[axis] = 0;
}

void UiScrollView::OnBeginDrag(const PointerEvent& event) {
  // Takes the finger's place before this movement, so the first OnDrag includes that movement too.
  // The parent's coordinates are used because the content's own move along with it.
  const std::optional<Vec2> point = ScreenToLocal(content->node->Parent(), event.position - event.delta);
  if (!point) return;
  dragged_ = true;
  velocity = {};
  lastPosition_ = Position();
  grip_ = Position() - *point;
}

void UiScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = ScreenToLocal(content->node->Parent(), event.position);
  if (!point || !dragged_) return;
  const Rect range = Range();
  // Worked out from the finger and the fixed grip, not from the last position, so resistance does
  // not build up from one event to the next.
  const Vec2 wanted = *point + grip_, allowed = glm::clamp(wanted, range.min, range.max);
  Vec2 position = Position();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis))
      position[axis] = allowed[axis] + (elastic ? Resisted((wanted - allowed)[axis], ViewSize()[axis]) : 0);
  }
  content->SetLocalPosition(position);
}

void UiScrollView::OnEndDrag(const PointerEvent&) { dragged_ = false; }

void UiScrollView::OnWheel(float notches) {
  // When both directions are on, the wheel scrolls vertically.
  const int axis = vertical ? 1 : 0;
  if (!Scrolls(axis)) return;
  Vec2 position = Position();
  position[axis] = Clamp(position[axis] + (vertical ? -notches : notches) * kWheelStep, Range().min[axis],
                         Range().max[axis]);
  content->SetLocalPosition(position);
  velocity = {};
}

void UiScrollView::OnDisable() {
  dragged_ = false;
  velocity = {};
}

void UiScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  // Time that stands still must stop here, as the velocity below is divided by it.
  if (!content || seconds <= 0) return;
  LayOutNow(content->node);
  if (!dragged_) {
    Coast(seconds);
  } else if (inertia) {
    // Blends in a part of the newest speed, a sixth at 60 frames a second, so that one jerky frame
    // does not decide the throw.
    velocity = Lerp(velocity, (Position() - lastPosition_) / seconds, seconds * kVelocityResponse);
  }
  lastPosition_ = Position();
  if (bar) FollowBar();
}

Vec2 UiScrollView::Position() const { return content->node->LocalPosition(); }
Vec2 UiScrollView::ViewSize() const { return UiRect::AreaOf(content->node->Parent()).Size(); }

Rect UiScrollView::Range() const {
  const Rect view = UiRect::AreaOf(content->node->Parent()), area = content->AreaInParent();
  // The first terms give the position at which the lower left corners meet. Content of 300 in a
  // view of 100 has -200 to spare and may move from 200 below that position up to it. Content of
  // 60 with pivot 0.5 rests 20 further in, with both limits equal.
  const Vec2 spare = view.Size() - area.Size();
  // Content that is smaller than the view rests where its pivot says.
  const Vec2 highest = Position() + view.min - area.min + glm::max(spare, Vec2(0)) * content->Pivot();
  return {highest + glm::min(spare, Vec2(0)), highest};
}

void UiScrollView::Coast(float seconds) {
  const Rect range = Range();
  Vec2 position = Position();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float& at = position[axis];
    float& speed = velocity[axis];
    const float allowed = Clamp(at, range.min[axis], range.max[axis]);
    if (elastic && at != allowed) {
      at = SmoothDamp(at, allowed, speed, kSpringSeconds, seconds);
    } else {
      // The power makes the loss independent of the frame rate: with 0.135 kept per second, 1000
      // falls to about 367 after half a second, in however many steps.
      speed *= inertia ? std::pow(speedKept, seconds) : 0;
      at += speed * seconds;
      if (!elastic) at = Clamp(at, range.min[axis], range.max[axis]);
    }
    // Decay alone would only creep towards zero.
    if (std::abs(speed) < kRestingSpeed) speed = 0;
  }
  content->SetLocalPosition(position);
}

// Whichever of the two has moved, the other follows.
void UiScrollView::FollowBar() {
  const int axis = bar->vertical ? 1 : 0;
  // `barValue_` is what this view last left in the bar, so a difference means that something else
  // moved it.
  if (bar->Value() != barValue_) SetPosition(axis, bar->Value());
  bar->SetValue(NormalizedPosition()[axis]);
  // Read back because the bar clamps: content pulled to 1.1 leaves the bar at 1, and remembering
  // 1.1 would look like a move in the next frame.
  barValue_ = bar->Value();
  bar->handleSize = Clamp01(ViewSize()[axis] / content->AreaInParent().Size()[axis]);
  bar->node->SetActive(bar->handleSize < 1);
}

}  // namespace karvoss
