/*
 * Pushes the bodies in `Body` for as long as a request stands and a barrel can pay for it. `Init`
 * copies the settings into the barrel, `UsePower` judges a request and keeps the answer in
 * `isUsed`, and each physics step applies the force while that flag is set. The price is therefore
 * checked when `UsePower` is called, not in the physics step.
 */
#include "vehicles/car2d/unwired/power.h"

#include "vehicles/car2d/barrel.h"

namespace karvoss::Norvane::Car2D::Modules {

KV_REGISTER(Power);

Barrel& Power::Reserve() {
  if (!_barrel) _barrel = node->Add<Barrel>();
  return *_barrel;
}

void Power::Init() {
  if (Body.empty()) {
    return Log::Error(
        "To init this module you need to select bodyes in inspector ,or set them as parameters of Init "
        "method");
  }
  Barrel& barrel = Reserve();
  barrel.SetMaxValue(MaxCapacity);
  Capacity = MaxCapacity;
  barrel.Restore = Restore;
  barrel.RestoreTime = RestoreTime;
  barrel.UsageValue = UsageValue;
  SetModuleInited(true);
}

void Power::Init(std::vector<Ref<RigidBody>> bodyes, Callback<float> callback) {
  Body = std::move(bodyes);
  // Set before `Init()`, so the callback is in place when the barrel gets its capacity.
  Reserve().OnValueChange = std::move(callback);
  Init();
}

void Power::UpdateModuleValue(float coefficient) {
  if (!moduleInited()) {
    return Log::Error(
        "This module is't inite or enabled, please check this states and than use UpdateModuleValue.");
  }
  // This replaces the capacity taken from `MaxCapacity`: a coefficient of 1.5 gives 150.
  Reserve().SetMaxValue(coefficient * 100);
  Reserve().SetValue(Reserve().Value());
}

void Power::UsePower(bool isUse) {
  if (!IsReady()) {
    return Log::Warning("This module is't inite or enabled, please check this states and than use UsePower.");
  }
  isUsed = false;
  if (isUse) {
    Barrel& barrel = Reserve();
    if (Body.empty()) {
      Log::Error("{} no rigidBody!", ClassName());
    } else if (std::abs(barrel.Value()) < barrel.UsageValue * Time::Delta()) {
      // With a `UsageValue` of 30 and a frame of 0.02 s the price is 0.6, so a remainder of 0.5 is
      // dropped and the request refused.
      barrel.SetValue(0);
    } else {
      isUsed = true;
    }
  }
  // Reached with false as well, after a release or a refusal, so the barrel and `isUsed` agree.
  Reserve().Use(isUsed);
}

void Power::OnPhysicsStep() {
  if (isUsed) UsePowerImmediately();
}

void Power::UsePowerImmediately() {
  if (!IsReady()) {
    return Log::Warning(
        "This module is't inite or enabled, please check this states and than use UsePowerImmediately.");
  }
  for (const Ref<RigidBody>& body : Body) {
    // The factor of mass gives light and heavy bodies the same change of speed.
    if (body) body->AddForce(powerDirection() * PowerValue * body->mass * Time::Scale(), forceMode);
  }
  Capacity = Reserve().Value();
}

void Power::Increase(float value) {
  if (!moduleEnabled()) {
    return Log::Warning("This module is't inite or enabled, please check this states and than use Increase.");
  }
  Reserve().Increase(value);
}

Vec3 Power::powerDirection() const { return Body.empty() || !Body.front() ? Vec3{} : -node->Forward(); }

// A share, not a percentage: 30 of 120 gives 0.25.
float Power::PowerPercents() { return Reserve().Value() / Reserve().MaxValue(); }

void Power::SetPowerPercents(float share) { Reserve().SetValue(Reserve().MaxValue() * share); }

void Power::SetRestoring(bool restore) {
  Restore = restore;
  Reserve().Restore = restore;
}

}  // namespace karvoss::Norvane::Car2D::Modules
