/*
 * Drops a pooled rocket on a marked spot within a given time. SetRocket finds the ground, shows
 * the marker and starts Fall, which moves the rocket itself, sets it off on arrival and then hides
 * this node.
 */
#include "vehicles/weapons/rocket_bomb.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "vehicles/weapons/missile_rocket.h"

namespace karvoss {
namespace {

constexpr float kFallHeight = 100;
constexpr float kGroundReach = 100;
constexpr float kMarkerLift = 0.03f;

}  // namespace

KV_REGISTER(ACTRocketBomb);

void ACTRocketBomb::SetRocket(Vec3 position, float time, float damage, Pool::eTypePool typePool) {
  // With no ground within reach below, the given position itself is marked.
  const auto ground = Physics::Raycast({position, -kUp}, kGroundReach, LayerMask::Of({"Ground"}));
  const Vec3 spot = (ground ? ground->point : position) + kUp * kMarkerLift;
  animator->node->SetActive(true);
  animator->node->SetPosition(spot);
  // The one-second clip is stretched to the fall: a time of 2 plays it at half speed. The time
  // must not be zero.
  animator->speed = 1 / time;
  Start(Fall(spot, time, damage, typePool));
}

Routine ACTRocketBomb::Fall(Vec3 spot, float time, float damage, Pool::eTypePool typePool) {
  if (const Ref<Node> object = Pool::Element(spot + kUp * kFallHeight, typePool)) {
    // Forward is turned upwards because the rocket's nose is at -z, which then points down.
    object->SetRotation(FromToRotation(kForward, kUp));
    const Ref<ACTMissileRocket> rocket = object->Get<ACTMissileRocket>();
    // This stops the rocket's own OnFrame from steering it and from ending it by age.
    rocket->customMove = true;
    rocket->damage = damage;

    // It may burst early on a car, and then be in somebody else's hands.
    const auto isOurs = [rocket, flights = rocket->FlightsEnded()] {
      return rocket->FlightsEnded() == flights;
    };
    for (float left = time; left > 0 && isOurs();) {
      left -= Time::Delta();
      // Halfway through the time the rocket is 50 units up. The clamp puts the last step exactly
      // on the spot, not below it.
      object->SetPosition(spot + kUp * (kFallHeight * Clamp01(left / time)));
      co_await EndOfFrame();
    }
    if (isOurs()) rocket->Explosion();
  }
  node->SetActive(false);
}

}  // namespace karvoss
