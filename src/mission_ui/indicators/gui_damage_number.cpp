#include "mission_ui/indicators/gui_damage_number.h"

#include "platform/maths/random.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr int kSpread = 5;
constexpr int kLargestShown = 999999;
// In layout units.
constexpr int kWidestLeap = 80;
constexpr int kLowestLeap = 35;
constexpr int kHighestLeap = 60;
// Hits join a figure while it rises, until the top of its leap, so that a gun's steady fire on one car shows
// as one growing figure at a time and not as a column of them.
constexpr float kGatheringSeconds = GUIDamageNumber::ANIMTIME / 2;
constexpr float kLeavingSeconds = 0.3f;  // Until then a figure still covers the next one's start.
constexpr float kLineHeight = 36;        // Of a figure, in layout units.

}  // namespace

KV_REGISTER(GUIDamageNumber);

void GUIDamageNumber::RegisterObj(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera, int damage,
                                  eTypeDamage typeDamage, int stacked) {
  node->SetActive(true);
  lift_ = static_cast<float>(stacked) * kLineHeight;
  target_ = target;
  isBullet_ = typeDamage == eTypeDamage::Bullet;
  elapsed_ = 0;
  Show(int64_t{damage} + Random::Range(-kSpread, kSpread));
  _needText->color = isBullet_ ? _normalColor : _expColor;
  Start(Leap(target, parent, camera));
}

bool GUIDamageNumber::Absorb(Ref<Node> target, int damage, eTypeDamage typeDamage) {
  if (!node->IsActive() || target != target_ || elapsed_ >= kGatheringSeconds) return false;
  if ((typeDamage == eTypeDamage::Bullet) != isBullet_) return false;
  Show(shown_ + damage);
  return true;
}

bool GUIDamageNumber::IsLeaving(Ref<Node> target) const {
  return node->IsActive() && target == target_ && elapsed_ < kLeavingSeconds;
}

void GUIDamageNumber::Show(int64_t value) {
  shown_ = std::clamp<int64_t>(value, 1, kLargestShown);
  _needText->SetNumber(shown_);
}

Routine GUIDamageNumber::Leap(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera) {
  const Vec2 reach{Random::Range(-kWidestLeap, kWidestLeap), Random::Range(kLowestLeap, kHighestLeap)};
  while (elapsed_ < ANIMTIME && target && camera) {
    elapsed_ += Time::Delta();
    const float t = elapsed_ / ANIMTIME;
    _canvasGroup->alpha = 1 - t * t * t;
    _currentTransform->SetAnchoredPosition(parent->FromViewport(camera->WorldToViewport(target->Position())));
    _movingObject->SetAnchoredPosition(Vec2(0, lift_) + reach * Vec2(Clamp01(t), Clamp01(std::sin(kPi * t))));
    co_await NextFrame();
  }
  node->SetActive(false);
}

}  // namespace karvoss
