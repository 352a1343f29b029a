#pragma once

#include "platform/scene/component.h"
#include "vehicles/actors/damage.h"

namespace karvoss {

class Camera;
class UiGroup;
class UiRect;
class UiText;

// A figure that leaps off a damaged enemy. It is free for the next hit while it is hidden.
class GUIDamageNumber : public Component {
 public:
  static constexpr float ANIMTIME = 0.7f;  // Seconds.

  // The figure shown varies a little around the damage. It starts `stacked` lines above the target, so that
  // it clears the figures of other kinds that have just left the same target.
  void RegisterObj(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera, int damage,
                   eTypeDamage typeDamage, int stacked = 0);
  // Adds a hit of the same kind on the same target to the figure while it is still leaving, so that the hits
  // of one blow, or of damage that comes in every step, show as one figure and not as a pile. Returns whether
  // it did.
  bool Absorb(Ref<Node> target, int damage, eTypeDamage typeDamage);
  // Whether it has only just left the target, and still stands where a new figure there would start.
  bool IsLeaving(Ref<Node> target) const;

 private:
  Routine Leap(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera);
  void Show(int64_t value);

  Ref<UiText> _needText;
  Ref<UiRect> _currentTransform;  // Stays over the target.
  Ref<UiRect> _movingObject;
  Ref<UiGroup> _canvasGroup;
  Color _normalColor;  // For bullets.
  Color _expColor;

  Ref<Node> target_;
  bool isBullet_ = false;
  int64_t shown_ = 0;
  float elapsed_ = 0;
  float lift_ = 0;  // In layout units.

  KV_FIELDS(GUIDamageNumber, Component, _needText, _currentTransform, _movingObject, _canvasGroup,
            _normalColor, _expColor);
};

}  // namespace karvoss
