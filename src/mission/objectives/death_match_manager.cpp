/*
 * Brings in a zone's cars by the clock and triggers its animator once the time has run out; the
 * spawn helper also serves the survival mode.
 */
#include "mission/objectives/death_match_manager.h"

#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/enemies/enemy_vehicle.h"
#include "vehicles/enemies/spawner_manager.h"

namespace karvoss {

void SpawnFacingPlayer(int row, int difficulty, Vec3 position, const Node& player) {
  const Ref<CONEnemyVehicle> car = MANSpawnerManager::SpawnEnemyVehicle(row, difficulty, position, 0, false);
  if (!car || car->node->Position().x <= player.Position().x) return;
  car->Vehicle()->rotationY = 180;
  const Ref<RigidBody> body = car->node->Get<RigidBody>();
  body->SetRotation(body->Rotation() * FromEuler(0, 180, 0));
}

void MANDeathMatchManager::Init(std::vector<DeathZoneCars> cars, float time, Ref<Animator> anim,
                                std::string needKey) {
  // A new zone replaces a running one, whose unspawned cars are dropped and whose animator is then
  // not triggered.
  time_ = 0;
  needTime_ = time;
  cars_ = std::move(cars);
  activated_ = true;
  anim_ = anim;
  needKey_ = std::move(needKey);
}

void MANDeathMatchManager::Update(const Node& player) {
  if (!activated_) return;
  time_ += Time::Delta();
  for (const DeathZoneCars& car : TakeDue(cars_, &DeathZoneCars::onTime, time_)) {
    SpawnFacingPlayer(car.typeCar, car.difficulty, car.coords, player);
  }
  // Checked after the spawning, so with a time of 30 a car set for exactly 30 still comes. Cars
  // not yet due when the zone closes stay out.
  if (time_ <= needTime_) return;
  activated_ = false;
  if (anim_) anim_->SetTrigger(needKey_);
}

}  // namespace karvoss
