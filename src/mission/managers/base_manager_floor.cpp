// Cars that leave the world: one that has fallen past everything it could land on is wrecked, as a pit's
// floor wrecks it, so that no car falls for the rest of the mission, out of reach of the player and of the
// count.
#include "mission/managers/base_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/search.h"
#include "vehicles/actors/damage_actor.h"
#include "vehicles/enemies/enemy_manager.h"

namespace karvoss {
namespace {

constexpr float kDepthBelowScenery = 30;  // Units below the lowest solid scenery.

}  // namespace

void MANBaseManager::FindWorldFloor() {
  Bounds scenery;
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (!collider->isTrigger && !collider->Body()) scenery.Add(collider->WorldBounds());
  }
  worldFloor_ = scenery.IsEmpty() ? -kInfinity : scenery.min.y - kDepthBelowScenery;
}

void MANBaseManager::WreckFallenCars() const {
  if (!enemyManager) return;
  // By value: a wreck leaves the list.
  const IControllsVehicle::List cars = *enemyManager->_vehicles;
  for (const Ref<IControllsVehicle>& car : cars) {
    if (!car || car->CarPosition().y >= worldFloor_) continue;
    const Ref<CONDamageActor> actor = car->CarNode()->Get<CONDamageActor>();
    if (actor && actor->Health() > 0) actor->SetDamage(actor->Health(), eTypeDamage::None);
  }
}

}  // namespace karvoss
