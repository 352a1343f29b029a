#pragma once

#include <vector>

#include "platform/physics/rigid_body.h"
#include "vehicles/car2d/module_base.h"

namespace karvoss::Norvane::Car2D {
class Barrel;
}

namespace karvoss::Norvane::Car2D::Modules {
namespace Interfaces {

class IPowerModule {
 public:
  virtual void Init(std::vector<Ref<RigidBody>> body, Callback<float> callback) = 0;
  virtual void UpdateModuleValue(float coefficient) = 0;
  virtual void UsePower(bool isUse) = 0;
  virtual void UsePowerImmediately() = 0;
  virtual void Increase(float value) = 0;

 protected:
  ~IPowerModule() = default;
};

}  // namespace Interfaces

// A push along the module's own backward axis, such as a turbo (continuous force) or a jump (impulse), paid
// for from a barrel.
class Power : public Car2DModuleBase, public Interfaces::IPowerModule {
 public:
  ForceMode forceMode = ForceMode::Force;
  float PowerValue = 0;  // Per unit of the body's mass.
  float Angle = 0;       // Only carried with the settings.
  float MaxCapacity = 0;
  float Capacity = 0;
  float UsageValue = 1;  // Drain per second.
  bool Restore = false;
  float RestoreTime = 1;  // Seconds from empty to full.
  std::vector<Ref<RigidBody>> Body;
  bool isUsed = false;

  void Init() override;
  void Init(std::vector<Ref<RigidBody>> bodyes, Callback<float> callback) override;
  void UpdateModuleValue(float coefficient) override;
  // A request is refused when the barrel cannot pay for one frame.
  void UsePower(bool isUse) override;
  void UsePowerImmediately() override;
  // By a percentage of the capacity.
  void Increase(float value) override;

  Vec3 powerDirection() const;
  float Radian() const { return Angle * 30; }
  float PowerPercents();
  void SetPowerPercents(float share);
  void SetRestoring(bool restore);
  bool IsUsing() const { return isUsed; }

  void OnPhysicsStep() override;

 private:
  Barrel& Reserve();

  Ref<Barrel> _barrel;

  KV_FIELDS(Power, Car2DModuleBase, (ForceMode, forceMode), PowerValue, Angle, MaxCapacity, Capacity,
            UsageValue, Restore, RestoreTime, Body, UsePower);
};

}  // namespace karvoss::Norvane::Car2D::Modules
