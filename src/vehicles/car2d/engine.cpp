/*
 * Turns the last accepted direction into motor torque for the wheels at each physics step. Move
 * stores the direction and NOS blends the working limits; OnPhysicsStep then reads both through
 * TorqueAt and puts the limits back to the configured ones. The NOS reserve is a Barrel that is
 * added on first use and drains on its own frames.
 */
#include "vehicles/car2d/engine.h"

#include "platform/physics/wheel_collider.h"
#include "vehicles/car2d/barrel.h"

namespace karvoss::Norvane::Car2D::Modules {

KV_REGISTER(Engine);

Barrel& Engine::NosBarrel() {
  if (!_barrel) _barrel = node->Add<Barrel>();
  return *_barrel;
}

void Engine::Init() {
  if (Wheels.empty()) {
    return Log::Error(
        "To init this module you need to select wheels in inspector ,or set them as parameters of Init "
        "method");
  }
  Barrel& barrel = NosBarrel();
  barrel.SetMaxValue(NOSMaxValue);
  barrel.UsageValue = NOSUsageValue;
  barrel.Restore = NOSIsRestore;
  barrel.RestoreTime = NOSRestoreTime;
  EndBoost();
  SetModuleInited(true);
}

void Engine::Init(std::vector<Ref<WheelCollider>> wheels) {
  Wheels = std::move(wheels);
  SetModuleInited(true);
}

void Engine::UpdateModuleValue(float maxSpeed) {
  if (!moduleInited()) {
    return Log::Warning("This module has't been inited. Please init module and then update settings.");
  }
  // Unless NOS or Init comes first, the working limit takes this over when the next physics step
  // ends, so that step still runs on the old one.
  MaxSpeed = maxSpeed;
}

void Engine::Break(bool onoff, float value) {
  if (!moduleInited())
    return Log::Warning("This module is't inite, please check this state and than use Break.");
  for (const Ref<WheelCollider>& wheel : Wheels) wheel->brakeTorque = onoff ? value : 0;
}

bool Engine::TakesThrottle() const {
  if (!IsReady())
    Log::Warning("This module is't inite or enabled, please check this states and than use Move.");
  return IsReady();
}

void Engine::Move(float direction) {
  if (TakesThrottle()) _needTorque = direction;
}

void Engine::NOS(float direction) {
  if (!TakesThrottle()) return;
  // Unclamped, so with MaxSpeed 500 and NOSMaxSpeed 800 a direction of 0.5 gives 650 and -1 gives
  // 200.
  _currentMaxSpeed = LerpUnclamped(MaxSpeed, NOSMaxSpeed, direction);
  _currentTorque = LerpUnclamped(Torque, NOSTorue, direction);
  NosBarrel().Use(true);
}

void Engine::EndBoost() {
  _currentMaxSpeed = MaxSpeed;
  _currentTorque = Torque;
}

void Engine::ChangeNosPercents(float share) {
  NosBarrel().SetValue(NosBarrel().Value() + NOSMaxValue * share);
}

float Engine::NOSProgress() { return NosBarrel().Value() / NOSMaxValue; }

float Engine::CurrentRPM() const {
  float sum = 0;
  for (const Ref<WheelCollider>& wheel : Wheels) sum += wheel->Rpm();
  return Wheels.empty() ? 0 : -sum / static_cast<float>(Wheels.size());
}

float Engine::TorqueAt(float rpm) const {
  const float reverseLimit = _currentMaxSpeed * CoofBack;
  const bool tooFastForwards = _needTorque >= 0 && -rpm > _currentMaxSpeed;
  const bool tooFastBackwards = _needTorque <= 0 && rpm > reverseLimit;
  if (tooFastForwards || tooFastBackwards) return 0;
  // With torque 100, top speed 500 and full throttle forwards, rpm -450 gives an excess of 50 and
  // a result of -50; from 0 to -400 the excess is not above 0 and the full -100 is returned.
  const float excess = -_needTorque * rpm + _currentTorque - (rpm > 0 ? reverseLimit : _currentMaxSpeed);
  return (_currentTorque - std::max(excess, 0.f)) * -_needTorque;
}

void Engine::OnPhysicsStep() {
  for (const Ref<WheelCollider>& wheel : Wheels) wheel->motorTorque = TorqueAt(wheel->Rpm());
  EndBoost();
}

}  // namespace karvoss::Norvane::Car2D::Modules
