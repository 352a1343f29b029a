#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Light;

// The garage's lamp, whose colour tells what kind of car is on show.
class LightChangerAnim : public Component {
 public:
  void ChangeColor(int idCar) { TurnTo(GetColor(idCar)); }
  Color GetColor(int idCar) const;

  bool IsOtherColor() const { return showColor == otherColor; }
  void SetIsOtherColor(bool other) { TurnTo(other ? otherColor : defaultColor); }

 private:
  void TurnTo(Color color);
  Routine Blend(Color from, Color to);

  Ref<Light> currentLight;
  Color defaultColor = kWhite;
  Color otherColor = kWhite;  // For special cars.
  Color halloweenColor = kWhite;
  float needTime = 0.5f;  // Seconds of real time.

  Color showColor = kClear;  // The one last aimed at.
  RoutineHandle _tween;

  KV_FIELDS(LightChangerAnim, Component, currentLight, defaultColor, otherColor, halloweenColor, needTime);
};

}  // namespace karvoss
