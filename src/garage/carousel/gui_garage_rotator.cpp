/*
 * Turns drags into a speed for each frame and spends it on the carousel or, in the preview, on the
 * car's spin and the camera's tilt. Drag events are also passed on to the scroll snap, which
 * settles the pages. The camera is placed in the late frame from the tilt and from the depth that
 * the car selector has smoothed.
 */
#include "garage/carousel/gui_garage_rotator.h"

#include "audio/music_manager.h"
#include "garage/carousel/gui_garage_car_select.h"
#include "garage/carousel/horizontal_scroll_snap.h"
#include "garage/carousel/position_component.h"
#include "garage/cars.h"
#include "garage/model/gui_garage_model.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

constexpr float kLongestTap = 15;  // Pixels.
constexpr float kSteepestTilt = -40;
constexpr float kLowestTilt = 2;
constexpr float kTiltShare = 0.5f;
constexpr float kSlowestSpin = 0.00001f;
constexpr float kSlowestCoast = 0.05f;
// The share of the speed that is left after a frame.
constexpr float kSpinKept = 0.95f;
constexpr float kCoastKept = 0.5f;
// The way back from the preview: its rate a second, and the degrees within which it is over.
constexpr float kReturnRate = 5;
constexpr float kReturnedWithin = 0.005f;

}  // namespace

KV_REGISTER(GUIGarageRotator);

void GUIGarageRotator::Init() {
  // Taken from one page and used for whichever page turns back later, so the pages must share a
  // yaw at rest.
  startRotation = snap->CurrentIco()->LocalEuler().y;
  camPosition = cam->node->Get<PositionComponent>();
  if (camPosition) beginY = camPosition->Position.y;
}

void GUIGarageRotator::SetPreviewMode(bool preview) {
  _previewMode = preview;
  // Otherwise a return still under way would pull the tilt back against the player's drag in a new
  // preview.
  stabilizeRoutine.Stop();
  if (preview) return;
  // What is left of the spin must not slide the carousel once the preview is over.
  velocity = {};
  stabilizeRoutine = Start(SetToDefault());
  // The page is handed over now, so the same one turns back even if another becomes current
  // meanwhile.
  Start(SetToDefaultCar(snap->CurrentIco()));
}

Routine GUIGarageRotator::SetToDefault() {
  while (std::abs(angleCam) > kReturnedWithin) {
    // Takes a share of what is left: at 60 frames a second 5 / 60 = 1/12, so -24 becomes -22. It
    // never quite arrives, hence the threshold and the final 0.
    angleCam = Lerp(angleCam, 0, Time::Delta() * kReturnRate);
    co_await EndOfFrame();
  }
  angleCam = 0;
}

Routine GUIGarageRotator::SetToDefaultCar(Ref<Node> slot) {
  // The difference is taken around the circle, so 350 and 10 degrees are 20 apart.
  for (float yaw = slot->LocalEuler().y; std::abs(DeltaAngle(yaw, startRotation)) > kReturnedWithin;) {
    yaw = LerpAngle(yaw, startRotation, Time::Delta() * kReturnRate);
    slot->SetLocalEuler({0, yaw, 0});
    co_await EndOfFrame();
  }
}

void GUIGarageRotator::OnPointerDown(const PointerEvent& event) { startDrag = event.position; }

void GUIGarageRotator::OnPointerClick(const PointerEvent& event) {
  // The release of a longer drag is not a tap.
  if (Distance(event.position, startDrag) > kLongestTap) return;
  if (closeGo) closeGo->SetActive(false);
  if (SavedCar(GUIGarageModel::currentCar).bought) MusicManager::MetalClickToCar();
}

void GUIGarageRotator::OnBeginDrag(const PointerEvent& event) {
  snap->OnBeginDrag(event);
  prevPoint = event.position;
}

void GUIGarageRotator::OnDrag(const PointerEvent& event) {
  if (snap->blockChange) return;
  snap->OnDrag(event);
  drags = !_previewMode;
  // A move of 20 pixels gives 2 world units on the carousel or 4 degrees in the preview, at the
  // default sensitivities.
  velocity = (event.position - prevPoint) * (_previewMode ? sensitivityRotation : sensitivity);
  prevPoint = event.position;
  if (drags) SlideCarousel();
}

void GUIGarageRotator::OnEndDrag(const PointerEvent& event) {
  drags = false;
  snap->OnEndDrag(event);
}

void GUIGarageRotator::OnLateFrame() {
  if (_previewMode) {
    Spin();
  } else if (!drags && velocity.x > kSlowestCoast) {
    SlideCarousel();
    velocity *= kCoastKept;
  }
  if (camPosition) PlaceCamera();
}

void GUIGarageRotator::SlideCarousel() const {
  const Ref<Node> content = snap->ScreenContainer()->node;
  content->SetPosition(content->Position() + kRight * velocity.x);
}

void GUIGarageRotator::Spin() {
  if (std::abs(velocity.x) > kSlowestSpin) snap->CurrentIco()->Rotate({0, -velocity.x, 0});
  angleCam = Clamp(angleCam + kTiltShare * velocity.y, kSteepestTilt, kLowestTilt);
  // About half the speed is left after 14 frames. During a drag the next move replaces it.
  velocity *= kSpinKept;
}

// On an arc around the car on show.
void GUIGarageRotator::PlaceCamera() const {
  // With the car at depth 0, the camera at -10 and a tilt of -30 degrees, the radius is 10: the
  // camera rises by 5, stands at -8.66 and pitches 30 degrees down. A tilt of 0 gives back the
  // starting height and the selector's depth.
  const float carDepth = snap->CurrentIco()->Position().z;
  const float radius = carDepth - carSelect->CurrentPosition();
  const float tilt = angleCam * kDegreesToRadians;
  cam->node->SetEuler({-angleCam, 0, 0});
  camPosition->Position = {cam->node->Position().x, beginY - std::sin(tilt) * radius,
                           carDepth - std::cos(tilt) * radius};
}

}  // namespace karvoss
