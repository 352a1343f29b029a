/*
 * Carries a rocket through one flight. OnEnable gives it a smoke trail, OnFrame keeps or replaces
 * the target and lets Fly turn and move it, and a solid touch ends it through Explode. OnDisable
 * clears what belongs to that flight, so the next user of the pooled rocket does not inherit its
 * target or spared tags.
 */
#include "vehicles/weapons/missile_rocket.h"

#include "platform/physics/rigid_body.h"
#include "vehicles/weapons/followers.h"
#include "vehicles/weapons/splash.h"

namespace karvoss {
namespace {

constexpr float kLifetime = 5;
constexpr float kSeekRange = 60;
constexpr float kAcceleration = 1;  // Units a second squared.

}  // namespace

KV_REGISTER(ACTMissileRocket);

void ACTMissileRocket::OnCreate() {
  CONActor::OnCreate();
  node->SetActive(false);
}

void ACTMissileRocket::OnStart() {
  if (rigid) return;
  Log::Error("Rigid is not assigned on {}", node->name);
  rigid = node->Get<RigidBody>();
}

void ACTMissileRocket::OnEnable() {
  const Ref<Node> smoke = Pool::Element(trailPosition->Position(), follower);
  if (const auto trail = smoke ? smoke->Get<ACTTrailFolower>() : nullptr) trail->SetTarget(trailPosition);
}

void ACTMissileRocket::OnDisable() {
  target = {};
  homing = startHoming;
  time = 0;
  doNotTouch.clear();
  customMove = false;
  ++flightsEnded_;
}

void ACTMissileRocket::OnFrame() {
  if (customMove) return;
  // A lost target puts the turning rate back to its launch value. The clock restarts just when a
  // new target is found, so a rocket that finds none still disappears after 5 seconds.
  if (!target || !target->IsActiveInScene()) {
    target = ClosestTarget(needDir);
    if (target) time = 0;
    homing = startHoming;
  }
  time += Time::Delta();
  Fly();
  if (time > kLifetime) node->SetActive(false);
}

void ACTMissileRocket::Fly() {
  const float delta = Time::Delta();
  if (target) {
    // The nose is at -z, so the rotation looks from the target towards the rocket. At a homing of
    // 2 and a frame of 0.02 seconds it makes 4% of the remaining turn.
    node->SetRotation(
        Slerp(node->Rotation(), LookRotation(node->Position() - target->Position()), delta * homing));
  }
  rigid->SetPosition(rigid->Position() - node->Forward() * (speed * delta));
  homing += delta * speedCorrection;
  speed += delta * kAcceleration;
}

Ref<Node> ACTMissileRocket::ClosestTarget(int dir) const {
  Ref<Node> best;
  float bestScore = kInfinity;
  for (const Ref<Node>& candidate : possibleTargets) {
    if (!candidate || !candidate->IsActiveInScene()) continue;
    const Vec3 way = candidate->Position() - node->Position();
    // A dir of 1 drops targets at a smaller x and -1 those at a larger x; 0 makes the product 0
    // and drops neither.
    if (way.x * static_cast<float>(dir) < 0 || Length(way) > kSeekRange) continue;
    // The penalty equals the whole seek range: a low-priority target 5 units away scores 65 and
    // loses to an ordinary one at 60.
    const float score = Length(way) + (candidate->tag == lowPriority ? kSeekRange : 0);
    if (score < bestScore) std::tie(best, bestScore) = std::pair(candidate, score);
  }
  // The second search has a dir of 0, which ends the recursion even when it finds nothing.
  return best || dir == 0 ? best : ClosestTarget(0);
}

void ACTMissileRocket::OnTriggerEnter(Ref<Collider> other) {
  if (!other->isTrigger) Explosion();
}

// Hiding the rocket ends any other burst that is waiting.
Routine ACTMissileRocket::Explode() {
  co_await EndOfFrame();
  Splash{node->Position(), _splashDistance, _splashPower, damage, eTypeDamage::Rocket, doNotTouch}.Burst();
  Vanish();
}

}  // namespace karvoss
