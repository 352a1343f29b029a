#pragma once

#include "vehicles/car2d/module_base.h"

namespace karvoss::Norvane::Car2D {
class Barrel;
}

namespace karvoss::Norvane::Car2D::Modules {
namespace Interfaces {

class IHealthModule {
 public:
  virtual void Init(Callback<float> action) = 0;
  virtual void UpdateModuleValue(float hpsetings) = 0;
  virtual void IncreaseHealth(int addhealth) = 0;
  virtual void ChangeHealth(float dmg) = 0;

 protected:
  ~IHealthModule() = default;
};

}  // namespace Interfaces

// Hit points, kept in a barrel that may refill.
class Health : public Car2DModuleBase, public Interfaces::IHealthModule {
 public:
  float MaxHealth = 0;
  float HealthValue = 0;
  bool Restore = false;
  float RestoreTime = 0;  // Seconds from none to full.

  void Init() override;
  // The callback hears the health as a share of the capacity.
  void Init(Callback<float> healthChange) override;
  void UpdateModuleValue(float hpsetings) override;
  virtual void OnHealthChange();
  // By a percentage of the capacity.
  void IncreaseHealth(int addhealth) override;
  // Negative for damage; it stays within 0 and the capacity.
  void ChangeHealth(float dmg) override;
  float HealthProgress() const { return HealthValue / MaxHealth; }

 private:
  Barrel& Reserve();

  Ref<Barrel> _barrel;

  KV_FIELDS(Health, Car2DModuleBase, MaxHealth, HealthValue, Restore, RestoreTime, IncreaseHealth,
            ChangeHealth);
};

}  // namespace karvoss::Norvane::Car2D::Modules
