#pragma once

#include <vector>

#include "vehicles/car2d/module_base.h"

namespace karvoss {
class RigidBody;
class SpringJoint;
}  // namespace karvoss

namespace karvoss::Norvane::Car2D::Modules {
namespace Interfaces {

class ISuspensionModule {
 public:
  virtual void Init(Ref<RigidBody> body) = 0;
  virtual void UpdateSettings() = 0;
  virtual void Rotate(float direction) = 0;

 protected:
  ~ISuspensionModule() = default;
};

}  // namespace Interfaces

// The body's mass, a turning torque about the module's right axis, and springs that shake on request.
class Suspension : public Car2DModuleBase, public Interfaces::ISuspensionModule {
 public:
  float BodyMass = 0;
  // Carried with the settings, and not read.
  float WheelMass = 0;
  float SpringMass = 0;
  Vec2 centerOfMass{};
  float Distance = 0;
  float Frequency = 0;
  float Damping = 0;
  float WheelsFriction = 0.5f;
  float RotationAcceleration = 300;  // Torque at a full turning request.
  bool fixedWheels = false;
  Ref<RigidBody> Body;
  std::vector<Ref<RigidBody>> Wheels;
  std::vector<float> WheelsPositions;
  float maxFriquency = 20;
  std::vector<Ref<SpringJoint>> springs;
  std::vector<Ref<Node>> hubs;
  float dist = 0;  // The height that the shaking anchors climb to.
  bool up = true;
  bool shaking = false;
  float direction = 0;

  void Init() override;
  void Init(Ref<RigidBody> body) override;
  void UpdateSettings() override;
  void Rotate(float dir) override;

  float rotationSpeed() const { return _rotationSpeed; }
  void SetRotationSpeed(float speed);
  void Shake(bool enable);
  void AddHubs(Ref<RigidBody> /*body*/) {}

  void OnPhysicsStep() override;

 private:
  Routine Shaking();
  void ShakeStep();

  float _rotationSpeed = 0;
  RoutineHandle shakingRoutine_;

  KV_FIELDS(Suspension, Car2DModuleBase, BodyMass, WheelMass, SpringMass, centerOfMass, Distance, Frequency,
            Damping, WheelsFriction, RotationAcceleration, fixedWheels, Body, Wheels, WheelsPositions,
            maxFriquency, springs, hubs, Rotate, Shake);
};

}  // namespace karvoss::Norvane::Car2D::Modules
