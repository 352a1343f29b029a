#pragma once

#include "platform/input/input.h"
#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {

class CONSkinnerController;

// A turntable with the player's car and every enemy of the difficulty table, picked from a list.
class TestCarGarage : public Component {
 public:
  static constexpr std::string_view kPlayerCar = "Cars/Player/Car05";

  Ref<Node> positionCar;  // The turntable.
  std::vector<Ref<Node>> cars;
  std::vector<std::string> names;
  int selectedIndex = 0;
  Vec3 speedVel{0, 0, 0};  // Degrees a frame about each axis.

  void OnStart() override;
  void OnFrame() override;

  // Shows that car alone.
  void SelectIndex(int index);
  // A drag across the screen spins the turntable; nothing ties it to the input on its own.
  void TouchHandle(TouchPhase phase, Vec3 movement, Vec2 position, int finger);

 private:
  void Place(const Ref<Node>& car);
  void DrawList();

  Vec2 scrollpos{0, 0};

  KV_FIELDS(TestCarGarage, Component, positionCar, speedVel, SelectIndex);
};

// Gives a car model the game's shader.
class TestCarMerge : public Component {
 public:
  Ref<CONSkinnerController> car;

  void OnStart() override;

  KV_FIELDS(TestCarMerge, Component, car);
};

// An enemy that only drives ahead.
class CONTestTurnObject : public CONEnemyVehicle {
 public:
  void OnFrame() override;

  KV_FIELDS(CONTestTurnObject, CONEnemyVehicle);
};

}  // namespace karvoss
