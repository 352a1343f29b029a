/*
 * Draining and refilling both end in SetValue, which stores the content before it reports the
 * share, so a listener already reads the new Value.
 */
#include "vehicles/car2d/barrel.h"

namespace karvoss::Norvane::Car2D {

KV_REGISTER(Barrel);

void Barrel::SetValue(float content) {
  _value = content;
  OnValueChange(_value / _maxValue);
}

void Barrel::Use() {
  Use(Time::Delta() * UsageValue);
  if (_value <= 0) isUse = false;
}

void Barrel::OnFrame() {
  if (isUse) {
    Use();
  } else if (Restore) {
    Add(RestoreTime > 0 ? _maxValue / RestoreTime * Time::Delta() : _maxValue);
  }
}

}  // namespace karvoss::Norvane::Car2D
