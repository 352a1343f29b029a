/*
 * Shows a damage figure that leaps from its target and fades: RegisterObj fills in the label and
 * starts Leap, which moves it frame by frame and then hides the node until the next call.
 */
#include "mission_ui/indicators/gui_damage_number.h"

#include "platform/maths/random.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr int kSpread = 5;  // Shown: from 5 below the damage to 4 above it.
constexpr int kLargestShown = 999999;
// In layout units; the upper ends are excluded.
constexpr int kWidestLeap = 80;
constexpr int kLowestLeap = 35;
constexpr int kHighestLeap = 60;

}  // namespace

KV_REGISTER(GUIDamageNumber);

void GUIDamageNumber::RegisterObj(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera, int damage,
                                  eTypeDamage typeDamage) {
  node->SetActive(true);
  // The sum is made in 64 bits so that huge damage cannot overflow. Damage 3 with a draw of -5
  // gives -2, which is shown as 1.
  _needText->SetNumber(
      std::clamp<int64_t>(int64_t{damage} + Random::Range(-kSpread, kSpread), 1, kLargestShown));
  _needText->color = typeDamage == eTypeDamage::Bullet ? _normalColor : _expColor;
  _movingObject->node->MoveToFirstSibling();
  Start(Leap(target, parent, camera));
}

Routine GUIDamageNumber::Leap(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera) {
  const Vec2 reach{Random::Range(-kWidestLeap, kWidestLeap), Random::Range(kLowestLeap, kHighestLeap)};
  // Ends early if the target or the camera disappears, as the position is worked out from both.
  for (float elapsed = 0; elapsed < ANIMTIME && target && camera;) {
    elapsed += Time::Delta();
    const float t = elapsed / ANIMTIME;
    _canvasGroup->alpha = 1 - t * t * t;
    _currentTransform->SetAnchoredPosition(parent->FromViewport(camera->WorldToViewport(target->Position())));
    // Halfway through, the figure is at half its sideways reach and at its highest point. The last
    // step can take t past 1, hence the clamps.
    _movingObject->SetAnchoredPosition(reach * Vec2(Clamp01(t), Clamp01(std::sin(kPi * t))));
    co_await NextFrame();
  }
  node->SetActive(false);
}

}  // namespace karvoss
