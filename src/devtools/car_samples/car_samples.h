#pragma once

#include "platform/physics/contacts.h"
#include "vehicles/car2d/controller_base.h"

namespace karvoss {

class UiButton;
class UiText;

// A car of the modular package and nothing more.
class CarEntity : public Norvane::Car2D::Car2DControllerBase {
 public:
  void OnStart() override;

  KV_FIELDS(CarEntity, Component);
};

// Drives a car by the arrow keys, with the left Shift for the nitro.
class CarController : public Component {
 public:
  Ref<Norvane::Car2D::Interfaces::ICarControlls> controll;

  void OnFrame() override;

  KV_FIELDS(CarController, Component, controll);
};

// Full throttle, turning back whatever tips too far.
class AIController : public Component {
 public:
  Ref<Norvane::Car2D::Interfaces::ICarControlls> controll;

  void OnFrame() override;

  KV_FIELDS(AIController, Component, controll);
};

// Buttons that add and remove cars and swap the two drivers, and a frame-rate text.
class GUIExample : public Component {
 public:
  Ref<CarController> pc;
  Ref<AIController> ai;
  Ref<Node> CarPrefab;
  Ref<Node> SpawnPoint;
  Ref<UiButton> AddCarBtn;
  Ref<UiButton> RemoveCarBtn;
  Ref<UiButton> RemoveAllCarsBtn;
  Ref<UiButton> EnableAIBtn;
  Ref<UiText> FPSCounter;
  std::vector<Ref<Node>> cars;
  float updateRate = 4;  // Readings a second.

  void OnStart() override;
  void OnFrame() override;

  void AddCar();
  void RemoveCar();
  void RemoveAll();
  // Needs two cars.
  void SwitchControllers();

 private:
  static Ref<Norvane::Car2D::Interfaces::ICarControlls> ControlsOf(const Ref<Node>& car);
  void FPS();

  int frameCount = 0;
  double nextUpdate = 0;
  float fps = 0;

  KV_FIELDS(GUIExample, Component, pc, ai, CarPrefab, SpawnPoint, AddCarBtn, RemoveCarBtn, RemoveAllCarsBtn,
            EnableAIBtn, FPSCounter, updateRate, AddCar, RemoveCar, RemoveAll, SwitchControllers);
};

// Sends a car that enters it to the mirror place across x = 0, so two of them make an endless loop.
class CarTeleport : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(CarTeleport, Component);
};

// A ball pushed by the arrow keys.
class SphereController : public Component {
 public:
  void OnFrame() override;

  KV_FIELDS(SphereController, Component);
};

// Holes the terrain where the pointer presses.
class Destruction : public Component {
 public:
  Ref<Node> par;  // An effect to show there.

  void OnStart() override;
  void OnFrame() override;

  KV_FIELDS(Destruction, Component, par);
};

// A ball to push down through terrain that is culled to the view.
class test : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  KV_FIELDS(test, Component);
};

// Sets every descendant to unit scale, however deep; its own node keeps its scale.
class TestShare : public Component {
 public:
  void OnStart() override;

 private:
  static void ResetScales(const Node& parent);

  KV_FIELDS(TestShare, Component);
};

// Only carries a layer's name.
class SetLayer : public Component {
 public:
  std::string Layer = "Default";

  KV_FIELDS(SetLayer, Component, Layer);
};

}  // namespace karvoss
