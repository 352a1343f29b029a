/*
 * Keeps hit points in a Barrel on the same node and copies them into HealthValue. ChangeHealth
 * writes to the barrel first, which reports the share to the callback, and OnHealthChange then
 * takes the copy, so the callback runs before HealthValue is updated.
 */
#include "vehicles/car2d/unwired/health.h"

#include "vehicles/car2d/barrel.h"

namespace karvoss::Norvane::Car2D::Modules {

KV_REGISTER(Health);

Barrel& Health::Reserve() {
  if (!_barrel) _barrel = node->Add<Barrel>();
  return *_barrel;
}

void Health::Init() {
  Barrel& barrel = Reserve();
  if (!barrel.OnValueChange)
    Log::Info("Health module have been inited, but nobody check's changes of value.");
  barrel.SetMaxValue(MaxHealth);
  HealthValue = MaxHealth;
  barrel.Restore = Restore;
  barrel.RestoreTime = RestoreTime;
  SetModuleInited(true);
}

void Health::Init(Callback<float> healthChange) {
  // Set before Init, which otherwise logs that nobody listens.
  Reserve().OnValueChange = std::move(healthChange);
  Init();
}

void Health::UpdateModuleValue(float hpsetings) {
  if (!moduleInited())
    return Log::Warning("This module is't inite, please check this state and than use Break.");
  Reserve().SetMaxValue(hpsetings);
  OnHealthChange();
}

void Health::OnHealthChange() {
  if (!moduleEnabled()) {
    return Log::Warning("This module is't enabled, please check this state and than use OnHealthChange.");
  }
  HealthValue = Reserve().Value();
}

void Health::IncreaseHealth(int addhealth) {
  if (!IsReady()) {
    return Log::Warning(
        "This module is't inite or enabled, please check this states and than use IncreaseHealth.");
  }
  // With a capacity of 200, an addhealth of 25 adds 50 points.
  ChangeHealth(Reserve().MaxValue() / 100 * static_cast<float>(addhealth));
}

void Health::ChangeHealth(float dmg) {
  if (!IsReady()) {
    return Log::Warning(
        "This module is't inite or enabled, please check this states and than use ChangeHealth.");
  }
  Barrel& barrel = Reserve();
  // SetValue does not clamp, so it is done here: 30 points and -50 give 0, not -20.
  barrel.SetValue(Clamp(barrel.Value() + dmg, 0.f, barrel.MaxValue()));
  OnHealthChange();
}

}  // namespace karvoss::Norvane::Car2D::Modules
