/*
 * Keeps a value within limits, turns presses and drags along the track into it, and lays out the
 * fill and handle to match. MoveTo and Arrange are inverses and must change together.
 */
#include "platform/ui/controls/ui_slider.h"

#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {

KV_REGISTER(UiSlider, UiScrollBar);

void UiSlider::SetValue(float value) {
  // Rounding comes before clamping, so a limit that is not whole still holds: 2.6 with a maximum
  // of 2.5 gives 2.5.
  value = std::isnan(value) ? minimum : Clamp(wholeNumbers ? std::round(value) : value, minimum, maximum);
  if (std::exchange(value_, value) != value) onChanged(value);
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
  UiControl::OnPointerDown(event);
  MoveTo(event.position);
}

void UiSlider::OnPointerUp(const PointerEvent& event) {
  UiControl::OnPointerUp(event);
  if (IsInteractable()) onLetGo(value_);
}

void UiSlider::Arrange() {
  const float fraction = InverseLerp(minimum, maximum, value_);
  if (fill) fill->SetFill(fraction);
  if (!handle) return;
  UiAnchor anchor = handle->Anchor();
  // `vertical` serves as the axis index, 0 for x and 1 for y. With a span of 0.2, the middle value
  // puts the handle from 0.4 to 0.6.
  anchor.min[vertical] = fraction * (1 - HandleSpan());
  anchor.max[vertical] = anchor.min[vertical] + HandleSpan();
  handle->SetAnchor(anchor);
}

void UiSlider::MoveTo(Vec2 pixel) {
  const Ref<Node> track = handle ? handle->node->Parent() : node;
  const std::optional<Vec2> point = ScreenToLocal(track, pixel);
  if (!point || !IsInteractable()) return;
  const Rect area = UiRect::AreaOf(track);
  const float along = InverseLerp(area.min[vertical], area.max[vertical], (*point)[vertical]);
  // The finger holds the handle's middle, which with a span of 0.2 travels from 0.1 to 0.9, so 0.3
  // along the track is a quarter of the range.
  SetValue(Lerp(minimum, maximum, InverseLerp(HandleSpan() / 2, 1 - HandleSpan() / 2, along)));
}

}  // namespace karvoss
