/*
 * Turns the touch of an entitled car into a booster call on the mission manager, an effect on that
 * car and the hiding of the pick-up, in that order.
 */
#include "vehicles/props/booster.h"

#include "mission/managers/base_manager.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/actors/damage_actor.h"

namespace karvoss {

KV_REGISTER(ACTBooster, ACTBoosterManager);

void ACTBooster::OnTriggerEnter(Ref<Collider> other) {
  const std::string side = Layers::Name(other->node->Layer());
  // The player's side takes any type. The support side takes Health alone, so it passes through
  // the others and leaves them in place.
  if (side != kPlayerSide && !(side == kSupportSide && type == eTypeBooster::Health)) return;

  const Ref<RigidBody> body = other->Body();
  if (const auto mission = MANBaseManager::Instance()) {
    mission->Booster(type, value, body ? body->node->Get<CONDamageActor>() : nullptr);
  }
  // A collider without a body has its effects looked up among its parents; the mission manager
  // then gets a null actor.
  const Ref<ACTBoosterManager> effects =
      body ? body->node->Get<ACTBoosterManager>() : other->node->GetInParents<ACTBoosterManager>();
  if (effects) effects->SetBooster(type);
  node->SetActive(false);
}

void ACTBoosterManager::SetBooster(ACTBooster::eTypeBooster type) {
  using enum ACTBooster::eTypeBooster;
  const Ref<Node> effect = type == Rockets ? RocketBooster : type == Health ? HealthBooster : FuelBooster;
  if (effect) effect->SetActive(true);
}

}  // namespace karvoss
