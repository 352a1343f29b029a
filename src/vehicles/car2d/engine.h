#pragma once

#include <vector>

#include "vehicles/car2d/module_base.h"

namespace karvoss {
class WheelCollider;
}
namespace karvoss::Norvane::Car2D {
class Barrel;
}

namespace karvoss::Norvane::Car2D::Modules {
namespace Interfaces {

class IEngineModule {
 public:
  virtual void Init(std::vector<Ref<WheelCollider>> wheels) = 0;
  virtual void UpdateModuleValue(float coefficient) = 0;
  virtual void Break(bool onoff, float value) = 0;
  virtual void Move(float direction) = 0;

 protected:
  ~IEngineModule() = default;
};

}  // namespace Interfaces

// Turns a driving direction into torque on the wheels. Driving forwards is negative rpm and negative torque.
class Engine : public Car2DModuleBase, public Interfaces::IEngineModule {
 public:
  float Speed = 0;     // Only carried with the settings.
  float MaxSpeed = 0;  // Wheel rpm.
  float CoofBack = 0;  // The share of the top speed that is left in reverse.
  float Torque = 0;    // It fades out over the last `Torque` rpm.
  float NOSMaxSpeed = 0;
  float NOSTorue = 0;
  float NOSMaxValue = 0;
  float NOSUsageValue = 0;
  bool NOSIsRestore = false;
  float NOSRestoreTime = 0;
  std::vector<Ref<WheelCollider>> Wheels;

  // Also sets up the NOS barrel, which the form with wheels does not.
  void Init() override;
  void Init(std::vector<Ref<WheelCollider>> wheels) override;
  void UpdateModuleValue(float maxSpeed) override;
  void Break(bool onoff, float value) override;
  // 1 is full throttle forwards and -1 backwards. It holds until the next call.
  void Move(float direction) override;
  // Blends towards the NOS figures for the next physics step only, whatever the barrel holds.
  void NOS(float direction);

  void ChangeNosPercents(float share);
  float NOSProgress();
  // Positive when driving forwards.
  float CurrentRPM() const;
  // For a wheel that turns so fast, with the direction and limits now in force.
  float TorqueAt(float rpm) const;

  void OnPhysicsStep() override;

 private:
  Barrel& NosBarrel();
  bool TakesThrottle() const;
  void EndBoost();

  float _currentMaxSpeed = 0;
  float _currentTorque = 0;
  float _needTorque = 0;
  Ref<Barrel> _barrel;

  KV_FIELDS(Engine, Component, Speed, MaxSpeed, CoofBack, Torque, NOSMaxSpeed, NOSTorue, NOSMaxValue,
            NOSUsageValue, NOSIsRestore, NOSRestoreTime, Wheels);
};

}  // namespace karvoss::Norvane::Car2D::Modules
