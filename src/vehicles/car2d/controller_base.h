#pragma once

#include "vehicles/car2d/car_controlls.h"
#include "vehicles/car2d/engine.h"

namespace karvoss::Norvane::Car2D {

// Finds the car's modules, and adds those that its template does not carry.
class Car2DModulesFacade : public Component {
 public:
  Ref<Modules::Engine> EngineModule() { return Module(_enginemodule); }

 protected:
  template <class T>
  Ref<T> Module(Ref<T>& cached) {
    if (!cached) cached = node->GetOrAdd<T>();
    return cached;
  }

 private:
  Ref<Modules::Engine> _enginemodule;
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

 private:
  Ref<Node> _transform;
  bool _enabled = false;
};

}  // namespace karvoss::Norvane::Car2D
