/*
 * Launches homing rockets, on request or from a zone. Fire takes a rocket from the pool and hands
 * it its targets and flight values. A zone gathers enemy cars in rigids as they enter, and
 * FireInTurn walks that list for as long as the zone is shown, launching at one car per cooldown.
 */
#include "vehicles/weapons/rocket_launcher.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/over_time.h"
#include "vehicles/actors/damage.h"
#include "vehicles/weapons/missile_rocket.h"

namespace karvoss {

KV_REGISTER(ACTRocketLauncher, ACTRocketZone);

void ACTRocketLauncher::Fire(std::vector<Ref<Node>> possibleTargets, Ref<Node> currentTarget, int dir) {
  constexpr float kReloadSeconds = 0.5f;
  const Ref<Node> object = Pool::RocketMissile(upgrade + 1, node->Position());
  if (!object) return;
  object->SetRotation(node->Rotation());

  ACTMissileRocket& rocket = *object->Get<ACTMissileRocket>();
  rocket.possibleTargets = std::move(possibleTargets);
  rocket.target = currentTarget;
  rocket.needDir = dir;
  rocket.lowPriority = lowPriority;
  rocket.doNotTouch = doNotTouch;
  rocket.damage = damage;
  rocket.speed = speed;
  rocket.startHoming = homming;
  rocket.speedCorrection = speedCorrection;
  Start(OverTime(kReloadSeconds, [this](float t) { node->SetLocalScale(Vec3{t}); }));
}

// The last rocket hides it in mid-reload.
void ACTRocketLauncher::OnDisable() { node->SetLocalScale(Vec3{1}); }

void ACTRocketZone::OnTriggerEnter(Ref<Collider> other) {
  const Ref<RigidBody> body = other->Body();
  if (body && body->node->tag == kEnemySide && std::ranges::count(rigids, body->node) == 0) {
    rigids.push_back(body->node);
  }
}

// A component that is merely disabled keeps its routines, so a loop may still be running.
void ACTRocketZone::OnEnable() {
  if (!firing_.IsRunning()) firing_ = Start(FireInTurn());
}

Routine ACTRocketZone::FireInTurn() {
  // A launch at 10.0 with a cooldown of 0.3 and a zone shown again at 10.1 leaves 0.2 seconds to
  // wait. Before the first launch the sum is minus infinity, so there is no wait.
  if (const float wait = lastLaunch_ + cooldown - Time::Now(); wait > 0) co_await Seconds(wait);
  for (size_t next = 0;;) {
    while (next < rigids.size() && !rigids[next]->IsActiveInScene()) ++next;
    if (next < rigids.size()) {
      // The whole list goes along as well, so a rocket whose target is gone can pick another car
      // from it.
      launcher->Fire(rigids, rigids[next], 0);
      lastLaunch_ = Time::Now();
      ++next;
    } else {
      next = 0;
    }
    // This wait also follows a pass that found nobody, which keeps the endless loop from spinning
    // while the list is empty.
    co_await Seconds(cooldown);
  }
}

}  // namespace karvoss
