/*
 * Runs a ghost as two routines that share `followTransform`. One waits until the ghost is near its
 * target and then drains it in every frame; the other flies it from one random point around the
 * target to the next. Both start afresh on each enabling, and neither does anything to a target
 * until one is set.
 */
#include "vehicles/enemies/ghost_actor.h"

#include "platform/maths/random.h"
#include "platform/particles/ribbon.h"

namespace karvoss {
namespace {

constexpr float kDrainsWithin = 5;
constexpr float kBeamSeconds = 0.5f;  // Until the beam has reached the victim.

constexpr float kLongestLegSeconds = 1;
constexpr float kArrivedWithin = 0.7f;
constexpr float kSlowWithin = 2.1f;
constexpr float kSlowSpeed = 5;
// Shares a second by which it takes on a new speed, course and facing.
constexpr float kSpeedAgility = 0.1f, kCourseAgility = 0.4f, kFacingAgility = 2;

Vec3 RandomOffset() { return {Random::Range(-3, 3), Random::Range(1.5f, 2.5f), Random::Range(-3, 3)}; }

}  // namespace

KV_REGISTER(CONGhostActor);

// Ghosts are reused, and the start hook comes only once.
void CONGhostActor::OnEnable() {
  FillHealth();
  _suckTime = 0;
  suckerRenderer->node->SetActive(false);
  // Wipes the target of the previous use, so a new one must be set after the ghost is enabled.
  followTransform = {};
  Start(Haunt());
  Start(Drift());
}

Routine CONGhostActor::Haunt() {
  co_await Until([this] {
    return followTransform && Distance(followTransform->Position(), node->Position()) <= kDrainsWithin;
  });
  const Ref<CONDamageActor> victim = followTransform->Get<CONDamageActor>();
  suckerRenderer->node->SetActive(true);
  // Distance no longer matters once the draining has begun; it ends only when the target is gone.
  while (followTransform) {
    Drain(*victim);
    co_await NextFrame();
  }
}

void CONGhostActor::Drain(CONDamageActor& victim) {
  _suckTime += Time::Delta();
  const Vec3 mouth = suckerRenderer->node->Position();
  suckerRenderer->SetEnds(Lerp(mouth, followTransform->Position(), _suckTime / kBeamSeconds), mouth);
  // A percentage of maximum health, spread over the second: at 2 percent, a victim with a maximum
  // of 500 loses 10 per second.
  victim.SetDamage(Time::Delta() * victim.MaxHealth() * damagePerSecond / 100, eTypeDamage::Period);
}

Routine CONGhostActor::Drift() {
  while (true) {
    const Vec3 offset = RandomOffset();
    // Hands back control even when there is no target or the goal is already reached; without it
    // the outer loop would spin within a single frame.
    co_await NextFrame();
    for (float flown = 0; followTransform && flown < kLongestLegSeconds; flown += Time::Delta()) {
      const Vec3 goal = followTransform->Position() + offset;
      if (Distance(goal, node->Position()) <= kArrivedWithin) break;
      FlyTowards(goal);
      co_await NextFrame();
    }
  }
}

void CONGhostActor::FlyTowards(Vec3 goal) {
  const float delta = Time::Delta();
  const Vec3 here = node->Position();
  // Slows down near the goal: with a top speed of 10, at 4.2 units away the wanted speed is
  // halfway to the slow one, 7.5. The caller stops at `kArrivedWithin`, so the distance here is
  // never zero.
  speedUp =
      Lerp(speedUp, Lerp(needSpeed, kSlowSpeed, kSlowWithin / Distance(goal, here)), kSpeedAgility * delta);
  _direction = Lerp(_direction, goal - here, kCourseAgility * delta);
  node->SetRotation(
      Slerp(node->Rotation(), LookRotation(followTransform->Position() - here), kFacingAgility * delta));
  node->SetPosition(here + Normalized(_direction) * (speedUp * delta));
}

}  // namespace karvoss
