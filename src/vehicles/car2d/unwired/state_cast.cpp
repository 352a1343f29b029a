/*
 * Carries the motion of one body to another through an event. `Cast` gathers physics time until a
 * sending is due, then packs the body's state into two vectors, and a `Recive` that subscribed in
 * its `Init` unpacks them onto its own body. The two must agree on the packing: x and y are
 * linear, and z is the turn.
 */
#include "vehicles/car2d/unwired/state_cast.h"

#include "platform/physics/rigid_body.h"

namespace karvoss::Norvane::Car2D::Modules {
namespace {

// The square of 1e-5: a pose nearer to zero than that counts as not sent.
constexpr float kZeroPose = 1e-10f;  // Squared length.

void NoBody() {
  Log::Error(
      "Body rigidbody has not been seted in inspector, please select body rigidbody or send it like "
      "parameter in "
      "init.");
}

void Ignore(Vec3, Vec3) {}

}  // namespace

KV_REGISTER(Cast, Recive);

void Cast::Init() {
  // A missing body is only logged, and the module still becomes inited; `Send` does nothing until
  // `Body` is set.
  if (!Body) NoBody();
  CastPosEvent += &Ignore;
  SetModuleInited(true);
}

void Cast::Init(Ref<RigidBody> body) {
  Body = body;
  Init();
}

void Cast::UpdateModule(float dt) {
  if (!moduleEnabled()) return;
  elapsedTime += dt;
  // A rate of 10 waits 0.1 s, and a rate of 0 waits for ever.
  if (elapsedTime < 1 / SendingRate) return;
  // The excess is dropped, so sendings fall on whole steps: steps of 0.03 s at a rate of 10 send
  // every 0.12 s.
  elapsedTime = 0;
  Send();
}

void Cast::Send() {
  if (!Body) return;
  const Vec3 velocity = Body->Velocity();
  const Vec3 motion{velocity.x, velocity.y, Body->AngularVelocity().z};
  const Ref<Node> at = Body->node;
  const Vec3 pose = isPos ? Vec3{at->LocalPosition().x, at->LocalPosition().y, at->LocalEuler().z} : Vec3{};
  CastPosEvent(motion, pose);
}

void Recive::Init() {
  if (!Body) NoBody();
  // `source` is read only here, so it must be set before `Init()`.
  if (source) source->CastPosEvent += {this, &Recive::SetPosition};
  SetModuleInited(true);
}

void Recive::Init(Ref<RigidBody> body) {
  Body = body;
  Init();
}

void Recive::SetPosition(Vec3 pos, Vec3 t) {
  if (!moduleEnabled()) return;
  if (!Body) return Log::Info("target in algorithm is null");
  if (LengthSquared(t) >= kZeroPose) {
    const Ref<Node> at = Body->node;
    // The body keeps its own depth, since z of the message holds the turn.
    at->SetLocalPosition({t.x, t.y, at->LocalPosition().z});
    at->SetLocalEuler({0, 0, t.z});
  }
  Body->SetVelocity({pos.x, pos.y, 0});
  Body->SetAngularVelocity({0, 0, pos.z});
}

}  // namespace karvoss::Norvane::Car2D::Modules
