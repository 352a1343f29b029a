/*
 * Paints a level onto the child bricks and remembers it, clamped to their number.
 * SetCurrentUpgrade resets the whole row, so a mark set by Upgrades lasts until its next call.
 */
#include "garage/widgets/gui_garage_bricks.h"

#include "garage/widgets/showing.h"
#include "platform/animation/animator.h"
#include "platform/ui/ui_image.h"

namespace karvoss {

KV_REGISTER(GUIGarageBricks);

void GUIGarageBricks::SetCurrentUpgrade(int level) {
  _currentUpgrade = Clamp(level, 0, node->ChildCount());
  for (int i = 0; i < node->ChildCount(); ++i) {
    SetAnimated(node->Child(i)->Get<Animator>(), false);
    node->Child(i)->Get<UiImage>()->color = _defaultColor.WithAlpha(i < _currentUpgrade ? 1 : 0);
  }
}

void GUIGarageBricks::Upgrades(int idUpgrade) {
  _currentUpgrade = Clamp(idUpgrade, 0, node->ChildCount());
  // With every level reached there is no brick left to mark. Otherwise level 2 marks the third
  // brick, at index 2.
  if (_currentUpgrade == node->ChildCount()) return;
  const Ref<Node> brick = node->Child(_currentUpgrade);
  brick->Get<UiImage>()->color = _greenColor;
  SetAnimated(brick->Get<Animator>(), true);
}

}  // namespace karvoss
