#pragma once

#include "platform/scene/component.h"
#include "vehicles/actors/damage.h"

namespace karvoss {

class Camera;
class UiGroup;
class UiRect;
class UiText;

// A figure that leaps off a damaged enemy, one for each hit. It is free for the next hit while it is hidden.
class GUIDamageNumber : public Component {
 public:
  static constexpr float ANIMTIME = 0.7f;  // Seconds.

  // The figure shown varies a little around the damage, and each leaps its own way, so that a burst of hits
  // on one car spreads out instead of piling up.
  void RegisterObj(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera, int damage,
                   eTypeDamage typeDamage);

 private:
  Routine Leap(Ref<Node> target, Ref<UiRect> parent, Ref<Camera> camera);

  Ref<UiText> _needText;
  Ref<UiRect> _currentTransform;  // Stays over the target.
  Ref<UiRect> _movingObject;
  Ref<UiGroup> _canvasGroup;
  Color _normalColor;  // For bullets.
  Color _expColor;

  KV_FIELDS(GUIDamageNumber, Component, _needText, _currentTransform, _movingObject, _canvasGroup,
            _normalColor, _expColor);
};

}  // namespace karvoss
