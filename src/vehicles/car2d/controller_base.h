#pragma once

#include "vehicles/car2d/car_controlls.h"
#include "vehicles/car2d/engine.h"
#include "vehicles/car2d/unwired/modules_settings.h"

namespace karvoss {
class RigidBody;
}
namespace karvoss::Norvane::Car2D::Modules {
class AnimatorSkiner;
class Cast;
class Health;
class Power;
class Recive;
class Suspension;
class Weapon;
}  // namespace karvoss::Norvane::Car2D::Modules

namespace karvoss::Norvane::Car2D {

// Finds the car's modules, and adds those that its template does not carry.
class Car2DModulesFacade : public Car2DModulesSettings {
 public:
  Ref<Modules::Engine> EngineModule() { return Module(_enginemodule); }
  Ref<Modules::Health> HealthModule();
  Ref<Modules::Suspension> SuspensionModule();
  Ref<Modules::Weapon> WeaponModule();
  Ref<Modules::AnimatorSkiner> SkinerModule();
  Ref<Modules::Cast> CastModule();
  Ref<Modules::Recive> ReciveModule();
  // The power module that pushes with a continuous force.
  Ref<Modules::Power> TurboModule();
  // The one that pushes with an impulse; a new one pushes with a continuous force all the same.
  virtual Ref<Modules::Power> JumpModule();

 protected:
  template <class T>
  Ref<T> Module(Ref<T>& cached) {
    if (!cached) cached = node->GetOrAdd<T>();
    return cached;
  }

 private:
  Ref<Modules::Power> PowerModule(Ref<Modules::Power>& cached, bool impulse);

  Ref<Modules::Engine> _enginemodule;
  Ref<Modules::Health> _healthmodule;
  Ref<Modules::Suspension> _suspensionmodule;
  Ref<Modules::Power> _turbomodule;
  Ref<Modules::Power> _jumpmodule;
  Ref<Modules::Weapon> _bombmodule;
  Ref<Modules::AnimatorSkiner> _skinerModule;
  Ref<Modules::Cast> _castmodule;
  Ref<Modules::Recive> _recivemodule;
};

// Hands each of the driver's requests to the module that serves it.
class Car2DControllerBase : public Car2DModulesFacade, public Interfaces::ICarControlls {
 public:
  Ref<Node> Transform() final { return _transform ? _transform : node; }
  void SetTransform(Ref<Node> transform) final { _transform = transform; }

  // Whether the engine takes requests; this is not the component's own switch.
  virtual bool Enabled() const { return _enabled; }
  virtual void SetControllerEnabled(bool enabled) {
    _enabled = enabled;
    EngineModule()->SetModuleEnabled(enabled);
  }

  virtual void InitEngine() { EngineModule()->Init(); }
  virtual void InitEngine(std::vector<Ref<WheelCollider>> wheels) { EngineModule()->Init(std::move(wheels)); }

  void Accelerate(float direction) override { EngineModule()->Move(direction); }
  virtual void Break(bool enable, float value) { EngineModule()->Break(enable, value); }
  void Nitro(float dir) final { EngineModule()->NOS(dir); }

  // For cars that have the modules for them.
  void Rotate(float /*direction*/) override {}
  void Turbo(bool /*use*/) override {}
  void Jump(bool /*use*/) override {}
  void Fire(Ref<Node> /*item*/) override {}

  // The state sender and receiver, for a body of their own or of the car.
  virtual void InitCast();
  virtual void InitCast(Ref<RigidBody> body);
  virtual void UpdateModule(float dt);
  virtual void InitRecive();
  virtual void InitRecive(Ref<RigidBody> body);
  virtual void SetPosition(Vec3 pos, Vec3 t);

 private:
  Ref<Node> _transform;
  bool _enabled = false;
};

}  // namespace karvoss::Norvane::Car2D
