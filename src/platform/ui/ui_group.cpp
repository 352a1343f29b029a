/*
 * Each modifier edits the context it is handed, on top of what is already there: tints multiply,
 * hits are and-ed, clips intersect.
 */
#include "platform/ui/ui_group.h"

namespace karvoss {
namespace {

// Arrives early, overshoots a little and settles.
float EaseOutBack(float t) {
  constexpr float kOvershoot = 1.4f;
  const float left = t - 1;
  // Gives 0 at t = 0, already 1.05 at 0.5, and exactly 1 at the end.
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace

KV_REGISTER(UiGroup, UiMask, UiAppear);

void UiGroup::Modify(UiContext& context) const {
  context.tint.a *= Clamp01(alpha);
  context.takesHits &= takesHits;
}

void UiMask::Modify(UiContext& context) const {
  const Rect box = UiContext{context.toSheet, margin.Inset(context.area)}.Box();
  context.clip = context.clip ? context.clip->Intersection(box) : box;
}

void UiAppear::Modify(UiContext& context) const {
  const float progress = Clamp01((static_cast<float>(Time::Real() - shownAt_) - delay) / seconds);
  if (progress >= 1) return;
  const float eased = EaseOutBack(progress);
  // Clamped because the overshoot takes eased above 1, which suits the scale but not the alpha.
  context.tint.a *= Clamp01(eased);
  context.AddFlourish(LerpUnclamped(fromScale, 1, eased), from * (1 - eased));
}

}  // namespace karvoss
