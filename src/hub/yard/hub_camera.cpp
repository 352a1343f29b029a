#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/maths/scalar.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointers.h"

namespace karvoss {

// Lets a finger turn the hub's camera a little. After the finger lifts, the turn glides to a halt. On a
// window narrower than the yard was laid out for, it widens the view, so that the places at its sides keep
// their name plates on screen.
class HubCamera : public Component {
 public:
  void OnCreate() override {
    camera_ = node->Get<Camera>();
    if (camera_) laidOutField_ = camera_->fieldOfView;
  }

  void OnFrame() override {
    if (camera_) KeepTheWidth();
    const std::span<const Touch> touches = Input::Touches();
    if (TouchScreen) {
      touches.empty() ? Glide() : Follow(touches.front());
      Turn();
    } else {
      TouchScreen = !touches.empty() && !Pointers::IsOverInterface(touches.front().finger);
    }
  }

 private:
  static constexpr float kFastestMovement = 0.1f;
  static constexpr float kSlowestMovement = 0.05f;
  static constexpr float kLaidOutAspect = 16.f / 9;

  // The field of view is vertical: at a narrower aspect the same one would show less of the sides.
  void KeepTheWidth() {
    const float aspect = camera_->Aspect();
    if (!(aspect > 0)) return;
    const float halfTan =
        std::tan(laidOutField_ / 2 * kDegreesToRadians) * std::max(kLaidOutAspect / aspect, 1.f);
    camera_->fieldOfView = 2 * std::atan(halfTan) / kDegreesToRadians;
  }

  void Follow(const Touch& touch) {
    NowPosition = glm::clamp(touch.delta * Time::Delta() * CoefSwipe, -kFastestMovement, kFastestMovement);
    SwipeLastTouch = NowPosition;
    currentTimeSwipe = 0;
  }

  void Glide() {
    TouchScreen = Normalized(NowPosition) != Vec2{};
    NowPosition = Lerp(SwipeLastTouch, Vec2{}, currentTimeSwipe / maxTimeSwipe);
    currentTimeSwipe += Time::UnscaledDelta();
  }

  void Turn() {
    if (std::max(std::abs(NowPosition.x), std::abs(NowPosition.y)) < kSlowestMovement) return;
    const Quat turned =
        node->Rotation() * FromEuler(Vec3{NowPosition.y, -NowPosition.x, 0} * SensitivitySwipe);
    node->SetRotation(
        {turned.w, Clamp(turned.x, DownBorder, UpBorder), Clamp(turned.y, leftBorder, rightBorder), 0});
  }

  // Limits of the rotation's quaternion components: x for up and down, y for the sides.
  float UpBorder = 0.1f;
  float DownBorder = -0.1f;
  float rightBorder = 0.25f;
  float leftBorder = -0.25f;
  float CoefSwipe = 0.5f;      // Movement for a pixel, for each second of frame time.
  float SensitivitySwipe = 2;  // Degrees for a unit of movement.
  float maxTimeSwipe = 0.5f;   // Seconds of gliding.

  bool TouchScreen = false;  // A gesture or its glide is under way.
  Vec2 NowPosition{};        // This frame's movement.
  Vec2 SwipeLastTouch{};
  float currentTimeSwipe = 0;
  Ref<Camera> camera_;
  float laidOutField_ = 40;  // Degrees, at 16:9 and wider.

  KV_FIELDS(HubCamera, Component, UpBorder, DownBorder, rightBorder, leftBorder, CoefSwipe, SensitivitySwipe,
            maxTimeSwipe);
};

KV_REGISTER(HubCamera);

}  // namespace karvoss
