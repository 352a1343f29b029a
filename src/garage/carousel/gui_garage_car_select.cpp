/*
 * Turns car templates into still showpieces, stands each on a page of the carousel, and follows
 * the carousel's page changes with a camera depth. A page change sets the target depth, each frame
 * eases towards it, and the rotator reads the result to place the camera. The vectors filled in
 * `AddCar` share one index, the carousel position.
 */
#include "garage/carousel/gui_garage_car_select.h"

#include "core/helpers/helpers.h"
#include "garage/carousel/horizontal_scroll_snap.h"
#include "garage/carousel/position_component.h"
#include "mission/effects/particle_emitt.h"
#include "mission/scenery/markers.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "vehicles/driving/controlls_vehicle.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

constexpr float kShowroomYaw = -38;

float FactorFor(int car, const std::vector<float>& factors) {
  return car < std::ssize(factors) ? factors[car] : 1;
}

// A car that stands still, silent and smokeless, on its springs.
Ref<CONVehicleController> MakeShowpiece(Ref<Node> source) {
  const Ref<Node> car = Instantiate(source);
  car->Get<IControllsVehicle>()->SetEnable(false);
  // `AddIco` carries this rotation over as the car's local one, so the yaw survives the move onto
  // a page.
  car->SetEuler({0, kShowroomYaw, 0});

  const Ref<CONVehicleController> vehicle = car->Get<CONVehicleController>();
  vehicle->rigid->SetVelocity({});
  vehicle->useStabiliing = false;
  if (vehicle->TurboGraphics) {
    vehicle->TurboGraphics->includeAlwaysEmitt = true;
    vehicle->TurboGraphics->SetEmitParticles(false);
  }
  // Hidden children are included here and below, so that parts which are inactive now are dealt
  // with too.
  for (const auto& part : car->GetAllInChildren<DisableObjectGarageCar>(Hidden::Include))
    part->node->SetActive(false);
  for (const auto& particles : car->GetAllInChildren<ParticleSystem>(Hidden::Include))
    particles->emission = false;
  return vehicle;
}

}  // namespace

KV_REGISTER(GUIGarageCarSelect, GUILockCar);

void GUIGarageCarSelect::Init(const std::vector<CarLoad>& gos) {
  for (const CarLoad& load : gos) AddCar(load);
  // After the cars, because it gathers the pages that exist at this moment.
  scrollSnap->Init();
  // The listeners below lead to code that uses the camera, so without one they are not attached.
  if (!cam) return;
  originalZoom = currentZoom = currentPosition = cam->node->Position().z;
  scrollSnap->OnChangeImmediate += {this, &GUIGarageCarSelect::SetCamImmediate};
  scrollSnap->OnChange += {this, &GUIGarageCarSelect::CamChange};
}

void GUIGarageCarSelect::AddCar(const CarLoad& load) {
  vehicles.push_back(MakeShowpiece(load.go));
  const Ref<Node> car = vehicles.back()->node;
  carSkinners.push_back(car->Get<CONSkinnerController>());
  // The factors are looked up by car index, but the results are stored by carousel position.
  const Ref<Node> slot = scrollSnap->AddIco(car, FactorFor(load.idConfig, customScales));
  lockCar.push_back(slot->GetInChildren<GUILockCar>(Hidden::Include));
  // After `AddIco`, which moves the car to its place within the page.
  Helpers::SetOnGround(car, car->Position());
  zoomAtPosition_.push_back(FactorFor(load.idConfig, camZoom));
}

void GUIGarageCarSelect::ChangePanel(int car, bool value) const { lockCar.at(car)->Active(value); }

void GUIGarageCarSelect::SetCamImmediate(int p) {
  CamChange(p);
  // Target and eased value are set together, so no glide follows the jump.
  currentPosition = currentZoom;
  cam->node->Get<PositionComponent>()->Position.z = currentZoom;
}

// From a depth of -10, a factor of 1.2 gives -12, which is further back.
void GUIGarageCarSelect::CamChange(int p) { currentZoom = originalZoom * zoomAtPosition_.at(p); }

void GUIGarageCarSelect::OnFrame() {
  if (!cam) return;
  // `velOfCam` carries the speed from one frame to the next. With the zoom off, the value follows
  // the camera's real depth, so easing would resume from there.
  currentPosition = enableZoom
                        ? SmoothDamp(currentPosition, currentZoom, velOfCam, timeDampingZoom, Time::Delta())
                        : cam->node->Position().z;
}

}  // namespace karvoss
