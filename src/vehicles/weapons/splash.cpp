/*
 * Deals out one burst: it damages each victim once and pushes each body once, however many
 * colliders they have in reach, then reports the explosion to the mission manager if the camera is
 * to shake.
 */
#include "vehicles/weapons/splash.h"

#include "mission/managers/base_manager.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace karvoss {

void Splash::Burst() const {
  constexpr float kLift = 1;
  Reached reached;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius)) {
    // Tags are checked before IsNew, so a spared collider does not mark its victim as already
    // reached.
    if (!HasAnyParentTag(spared, collider->node)) {
      if (const auto victim = collider->node->GetInParents<IDamageItem>(); reached.IsNew(victim)) {
        victim->SetDamage(damage, kind);
      }
    }
    if (const auto body = collider->Body(); reached.IsNew(body))
      body->AddExplosionImpulse(power, centre, radius, kLift);
  }
  const Ref<MANBaseManager> mission = MANBaseManager::Instance();
  if (shakesCamera && mission) mission->ExplosionPerfomed(centre, power, radius, damage);
}

}  // namespace karvoss
