/*
 * On start, TestCarGarage puts a copy of the player's car and one of each enemy in the table on
 * the turntable; choosing a car afterwards only switches which of them is active. Each frame turns
 * the table by speedVel, lets that speed fade, then draws the list and applies its choice.
 * TouchHandle only sets the speed, so a drag shows at the next frame's turn. The two smaller
 * components give a car its shader and hold an enemy's accelerator down.
 */
#include "devtools/content_tests/car_tests.h"

#include "core/config/config_loader.h"
#include "core/config/scr_defficile_level.h"
#include "platform/maths/scalar.h"
#include "platform/panels/panels.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/looks/skinner_controller.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

// Only falling and turning about the vertical are left.
constexpr int kOnTheTurntable = 2 | 8 | 16 | 64;
constexpr float kRowHeight = 25;
constexpr float kListShare = 3.8f;  // The list starts this share of the screen's width from the right.
constexpr float kSpinPerPixel = -0.3f;

}  // namespace

KV_REGISTER(TestCarGarage, TestCarMerge, CONTestTurnObject);

void TestCarGarage::OnStart() {
  const auto& table = *ConfigLoader::EnemyDifficulty();
  const int count = table.CountItems;
  // Slot 0 belongs to the player's car, so entry 0 of the table goes to slot 1. A table of 12
  // fills slots 0 to 12.
  cars.assign(count + 1, nullptr);
  names.assign(count + 1, "");

  cars[0] = Instantiate(Templates::Load(kPlayerCar), positionCar);
  Place(cars[0]);
  names[0] = cars[0]->name;
  for (int i = 1; i <= count; ++i) {
    const Ref<Node> car = Instantiate(table.Items.at(i - 1).go, positionCar);
    Place(car);
    if (const Ref<ACTWeapon> turret = car->GetInChildren<ACTWeapon>()) turret->SetEnabled(false);
    names[i] = car->name;
    car->SetActive(false);
    cars[i] = car;
  }
  SelectIndex(selectedIndex);
}

void TestCarGarage::Place(const Ref<Node>& car) {
  car->SetParent(positionCar);
  car->SetLocalPosition({0, 0, 0});
  const Ref<IControllsVehicle> controls = car->Get<IControllsVehicle>();
  // A model without controls is only put in position; its body keeps the constraints it came with.
  if (!controls) return;
  if (const Ref<CONVehicleController> vehicle = controls->Vehicle()) {
    if (const Ref<RigidBody> body = vehicle->node->Get<RigidBody>()) body->constraints = kOnTheTurntable;
  }
  controls->SetEnable(false);
}

void TestCarGarage::SelectIndex(int index) {
  for (int slot = 0; slot < std::ssize(cars); ++slot) {
    // An index outside the list leaves every car hidden.
    if (cars[slot]) cars[slot]->SetActive(slot == index);
  }
}

void TestCarGarage::OnFrame() {
  if (positionCar) positionCar->Rotate(speedVel);
  // The speed loses a share equal to the frame's time: 10 becomes 9.8 after 0.02 s. The clamp
  // keeps a frame longer than a second from reversing the spin.
  speedVel -= speedVel * Clamp01(Time::Delta());
  DrawList();
}

void TestCarGarage::DrawList() {
  const Vec2 screen = Screen::Size();
  // On a screen 1900 wide the list starts at 1900 - 500 = 1400 and is 475 wide, which leaves 25
  // free at the right edge.
  const PanelRect place{screen.x - screen.x / kListShare, 0, std::floor(screen.x / 4), screen.y};
  Panels::Column(place, [&] { Panels::Selection(names, kRowHeight, selectedIndex); });
  SelectIndex(selectedIndex);
}

void TestCarGarage::TouchHandle(TouchPhase phase, Vec3 movement, Vec2 /*position*/, int /*finger*/) {
  // Sets the speed instead of adding to it: a move of 10 to the right gives -3 degrees a frame,
  // whatever the spin was before.
  if (phase == TouchPhase::Moved) speedVel.y = movement.x * kSpinPerPixel;
}

void TestCarMerge::OnStart() { car->SetToGameShader(); }

void CONTestTurnObject::OnFrame() {
  CONEnemyVehicle::OnFrame();
  if (_vehicle) _vehicle->Accelerate(1);
}

}  // namespace karvoss
