#pragma once

#include "platform/scene/component.h"

namespace karvoss::Norvane::Car2D {

// A reserve that drains while it is in use and may refill while it is not.
class Barrel : public Component {
 public:
  float UsageValue = 1;  // Drain per second.
  bool Restore = false;
  float RestoreTime = 0;  // Seconds from empty to full.
  bool isUse = false;
  Callback<float> OnValueChange;  // Hears the content as a share of the capacity.

  float MaxValue() const { return _maxValue; }
  // Also fills it, without a report.
  void SetMaxValue(float capacity) { _maxValue = _value = capacity; }
  float Value() const { return _value; }
  // Not clamped.
  void SetValue(float content);

  void Use(bool use) { isUse = use; }
  void Use(float amount) { Add(-amount); }
  // One frame's drain.
  void Use();
  // By a percentage of the capacity.
  void Increase(float percent) { SetValue(std::min(_value + _maxValue / 100 * percent, _maxValue)); }
  void Increase(int count) { Add(static_cast<float>(count)); }

  void OnFrame() override;

 private:
  void Add(float amount) { SetValue(Clamp(_value + amount, 0.f, _maxValue)); }

  float _maxValue = 0;
  float _value = 0;

  KV_FIELDS(Barrel, Component, _maxValue, _value, UsageValue, Restore, RestoreTime);
};

}  // namespace karvoss::Norvane::Car2D
