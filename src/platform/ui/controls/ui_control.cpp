/*
 * Counts the fingers over a control and the presses on it, and turns those counts into a sunk look
 * that rises again after release.
 */
#include "platform/ui/controls/ui_control.h"

#include "platform/ui/ui_group.h"

namespace karvoss {
namespace {

constexpr float kRiseSeconds = 0.12f;
constexpr float kSunkScale = 0.96f;
constexpr float kSunkDepth = 2;  // Layout units.
constexpr float kSunkBrightness = 0.85f;
constexpr float kDimmedBrightness = 0.55f;

}  // namespace

KV_REGISTER(UiControl);

bool UiControl::IsInteractable() const {
  for (Ref<Node> above = node; above; above = above->Parent()) {
    const Ref<UiGroup> group = above->Get<UiGroup>();
    // A group that is itself disabled blocks nothing.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void UiControl::OnPointerEnter(const PointerEvent&) { ++fingersOver_; }
void UiControl::OnPointerExit(const PointerEvent&) { --fingersOver_; }
void UiControl::OnPointerDown(const PointerEvent&) { ++presses_; }

void UiControl::OnPointerUp(const PointerEvent&) {
  // Must come before the count drops, or the last release would no longer look held and the rise
  // would not start.
  if (IsHeld()) releasedAt_ = Time::Real();
  --presses_;
}

void UiControl::Modify(UiContext& context) const {
  if (!interactable) {
    if (dims) context.tint = context.tint.Brightened(kDimmedBrightness);
    return;
  }
  // With 0.03 of the 0.12 seconds gone, depth is 0.75 and the scale 0.97. The initial minus
  // infinity gives 0, so an untouched control is drawn plain.
  const float depth =
      IsHeld() ? 1 : 1 - Clamp01(static_cast<float>(Time::Real() - releasedAt_) / kRiseSeconds);
  if (!sinks || depth == 0) return;
  context.tint = context.tint.Brightened(Lerp(1, kSunkBrightness, depth));
  context.AddFlourish(Lerp(1, kSunkScale, depth), {0, -kSunkDepth * depth});
}

}  // namespace karvoss
