/*
 * Sets the body's mass, turns the body and shakes its spring anchors. `Rotate` only stores a
 * request, which each physics step turns into torque until another request replaces it. The shake
 * is a coroutine that moves the anchors once a physics step, with its state in `dist`, `up` and
 * `shaking`. `Init` must come first, as the other calls refuse to work without it.
 */
#include "vehicles/car2d/unwired/suspension.h"

#include "platform/maths/random.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigid_body.h"

namespace karvoss::Norvane::Car2D::Modules {
namespace {

constexpr float kShakeStep = 0.015f;  // Of an anchor's height, in one physics step.
// The range from which `ShakeStep` draws its turning height.
constexpr float kLowestShake = 0.15f, kHighestShake = 0.3f;

}  // namespace

KV_REGISTER(Suspension);

void Suspension::Init() {
  if (!Body) {
    return Log::Error(
        "To init this module you need to select wheels or body in inspector ,or set them as parameters of "
        "Init "
        "method");
  }
  maxFriquency = Frequency;
  // Must come before `UpdateSettings()`, which refuses a module that is not inited.
  SetModuleInited(true);
  UpdateSettings();
}

void Suspension::Init(Ref<RigidBody> body) {
  Body = body;
  Init();
}

void Suspension::UpdateSettings() {
  if (!moduleInited()) {
    return Log::Warning("This module has't been inited. Please init module and then update settings.");
  }
  Body->mass = BodyMass;
}

void Suspension::Rotate(float dir) {
  if (!IsReady()) {
    return Log::Warning("This module is't inite or enabled, please check this states and than use Rotate.");
  }
  direction = dir;
}

void Suspension::OnPhysicsStep() {
  if (IsReady()) SetRotationSpeed(direction * RotationAcceleration);
}

void Suspension::SetRotationSpeed(float speed) {
  if (!Body) return;
  Body->AddTorque(node->Right() * speed);
  // Holds the torque last asked for, not a measured speed: a direction of 0.5 at an acceleration
  // of 300 gives 150.
  _rotationSpeed = speed;
}

void Suspension::Shake(bool enable) {
  if (!moduleInited()) {
    return Log::Warning("This module is't inite, please check this state and than use Shake.");
  }
  if (enable) {
    // A repeated request leaves the running shake alone, so the anchors are not moved twice in a
    // step.
    if (!shakingRoutine_.IsRunning()) shakingRoutine_ = Start(Shaking());
  } else {
    // A stopped shake must not hold up the next one.
    shakingRoutine_.Stop();
    // `Stop()` can end the coroutine before it clears this flag itself, and `Shaking()` quits at
    // once if it finds the flag set.
    shaking = false;
  }
}

Routine Suspension::Shaking() {
  if (shaking) co_return;
  while (moduleInited()) {
    shaking = true;
    // A disabled module keeps the coroutine waiting, and the shake resumes once it is enabled.
    if (moduleEnabled()) ShakeStep();
    co_await NextPhysicsStep();
  }
  shaking = false;
}

// The anchors climb to a random height and fall back to 0 in turn.
void Suspension::ShakeStep() {
  // Drawn anew each step, so the anchors do not turn at a fixed height.
  dist = Random::Range(kLowestShake, kHighestShake);
  for (const Ref<SpringJoint>& spring : springs) {
    if (spring && spring->anchor.y < dist && up) {
      spring->anchor = {0, spring->anchor.y + kShakeStep, 0};
    } else {
      // With `dist` at 0.2, an anchor at 0.21 clears `up` and falls to 0.195 in this same step. It
      // goes on falling until it is no longer above 0, which sets `up` again. The flag is shared
      // by all the springs.
      up = false;
    }
    if (spring && spring->anchor.y > 0 && !up) {
      spring->anchor = {0, spring->anchor.y - kShakeStep, 0};
    } else {
      up = true;
    }
  }
}

}  // namespace karvoss::Norvane::Car2D::Modules
