/*
 * Sample components for driving cars and breaking terrain. GUIExample spawns cars and hands their
 * ICarControlls to a keyboard driver and an automatic one, which send commands every frame and
 * idle while they have none. Destruction and test prepare the shared CurveGroundManager in OnStart
 * and call it again from OnFrame. The remaining components act on their own node, its descendants
 * or what enters it.
 */
#include "devtools/car_samples/car_samples.h"

#include "mission/unwired/curve_ground_manager.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/panels/panels.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Norvane::Car2D::Interfaces::ICarControlls;
using Norvane::Terrain::CurveGroundManager;

// Shares of a turn, as the z of the car's rotation.
constexpr float kTooFarUp = 0.3f;
constexpr float kTooFarDown = -0.25f;

constexpr float kBallPush = 100000;
constexpr float kDownPush = 100;
constexpr float kHoleRadius = 5;
constexpr float kHoleStrength = 0.2f;
constexpr PanelRect kHintPlace{25, 25, 400, 200};
constexpr std::string_view kFirstScene = "Start";  // Where the game begins.

}  // namespace

KV_REGISTER(CarEntity, CarController, AIController, GUIExample, CarTeleport, SphereController, Destruction,
            test, TestShare, SetLayer);

void CarEntity::OnStart() {
  // The engine takes its wheels from the template.
  InitEngine();
  SetControllerEnabled(true);
}

void CarController::OnFrame() {
  if (!controll) return;
  controll->Accelerate(Input::VerticalAxis());
  // Negated, so the positive end of the axis turns the car as AIController's Rotate(-1) does.
  controll->Rotate(-Input::HorizontalAxis());
  if (Input::KeyHeld(Key::LeftShift)) controll->Nitro(1);
}

void AIController::OnFrame() {
  if (!controll) return;
  const Ref<Node> car = controll->Transform();
  // A z of 0.35 gives Rotate(-1) and one of -0.3 gives Rotate(1); in between, Rotate(0) ends an
  // earlier correction.
  if (car->Rotation().z > kTooFarUp) {
    controll->Rotate(-1);
  } else if (car->Rotation().z < kTooFarDown) {
    controll->Rotate(1);
  } else {
    controll->Rotate(0);
  }
  // No throttle is sent while time stands still.
  if (Time::Delta() != 0) controll->Accelerate(1);
}

void GUIExample::OnStart() {
  AddCarBtn->onClick += {this, &GUIExample::AddCar};
  RemoveCarBtn->onClick += {this, &GUIExample::RemoveCar};
  RemoveAllCarsBtn->onClick += {this, &GUIExample::RemoveAll};
  EnableAIBtn->onClick += {this, &GUIExample::SwitchControllers};
  nextUpdate = Time::Now();
  // Each driver takes the car just added, so cars.back() must be read before the next AddCar: the
  // player gets the first car and the AI the second.
  AddCar();
  pc->controll = ControlsOf(cars.back());
  AddCar();
  ai->controll = ControlsOf(cars.back());
}

Ref<ICarControlls> GUIExample::ControlsOf(const Ref<Node>& car) { return car->Get<ICarControlls>(); }

void GUIExample::OnFrame() { FPS(); }

void GUIExample::AddCar() {
  cars.push_back(Instantiate(CarPrefab, SpawnPoint->Position(), CarPrefab->LocalRotation()));
}

void GUIExample::RemoveCar() {
  if (cars.empty()) return;
  // The oldest car goes first. Its node may already be gone, yet the entry must still be erased.
  if (cars.front()) cars.front()->Destroy();
  cars.erase(cars.begin());
}

void GUIExample::RemoveAll() {
  for (const Ref<Node>& car : cars) {
    if (car) car->Destroy();
  }
  cars.clear();
}

void GUIExample::SwitchControllers() {
  if (cars.size() < 2) return;
  const Ref<ICarControlls> first = ControlsOf(cars[0]);
  const Ref<ICarControlls> second = ControlsOf(cars[1]);
  // A player who drives neither of the first two cars, as after RemoveCar took his, gets the first
  // and the AI the second.
  const bool playerHasFirst = pc->controll == first;
  pc->controll = playerHasFirst ? second : first;
  ai->controll = playerHasFirst ? first : second;
}

void GUIExample::FPS() {
  ++frameCount;
  if (Time::Now() > nextUpdate) {
    // Stepping from the last due time, not from now, keeps late frames from shifting the schedule.
    // At a rate of 4, 15 frames in a quarter of a second read as 60. updateRate must not be zero.
    nextUpdate += 1 / updateRate;
    fps = static_cast<float>(frameCount) * updateRate;
    frameCount = 0;
  }
  FPSCounter->text = fmt::format("FPS : {:.1f}", fps);
}

void CarTeleport::OnTriggerEnter(Ref<Collider> other) {
  // The collider may belong to a part of the car, so the controls are sought up the hierarchy;
  // anything without them is ignored.
  const Ref<ICarControlls> car = other->node->GetInParents<ICarControlls>();
  if (!car) return;
  const Ref<Node> body = car->Transform();
  // A gate at x = 50 sends the car to x = -50 at its own height, with z set to 0.
  body->SetPosition({-node->Position().x, body->Position().y, 0});
}

void SphereController::OnFrame() {
  const Ref<RigidBody> body = node->Get<RigidBody>();
  body->AddForce({Input::HorizontalAxis() * kBallPush, 0, 0});
  body->AddForce({0, Input::VerticalAxis() * kBallPush, 0});
}

void Destruction::OnStart() { CurveGroundManager::Instance().getAllGroundNodes(); }

void Destruction::OnFrame() {
  // The mouse is the first finger, so one press serves both.
  if (Input::PointerPressed()) {
    const Vec2 pointer = Input::PointerPosition();
    const Vec3 point = node->Get<Camera>()->ScreenToWorld({pointer.x, pointer.y, 0});
    CurveGroundManager::Instance().DestructSegmentCircle(point.x, point.y, kHoleRadius, kHoleStrength);
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    if (par) Instantiate(par, point, kNoRotation)->SetActive(true);
  }
  if (Input::KeyReleased(Key::Escape)) Application::Quit();
  Panels::Label(kHintPlace, "Click or Touch on the terrain to destroy it.");
}

void test::OnStart() { CurveGroundManager::Instance().InitCulling(); }

void test::OnFrame() {
  CurveGroundManager::Instance().CullSegments();
  // One finger is enough to push; a second one also loads the first scene, below.
  if (Input::KeyHeld(Key::Space) || !Input::Touches().empty())
    node->Get<RigidBody>()->AddForce({0, -kDownPush, 0});
  if (Input::KeyReleased(Key::Escape)) Application::Quit();
  if (Input::Touches().size() >= 2) Scenes::Load(std::string(kFirstScene));
  Panels::Label(kHintPlace, " Touch screen or press Space to accelerate the ball downwards.");
}

// Light maps are not part of this engine, so only the scales are left to reset.
void TestShare::OnStart() { ResetScales(*node); }

void TestShare::ResetScales(const Node& parent) {
  for (const Ref<Node>& child : parent.ChildrenView()) {
    child->SetLocalScale(Vec3{1});
    ResetScales(*child);
  }
}

}  // namespace karvoss
