/*
 * Gives a driving enemy its activation, its end on its roof, its lane checks and its assisted
 * turns. A routine started on enabling sets `activated` once the target has passed the given x,
 * even while a subclass skips its frame hook. Contacts feed the roof timer, and the frame hook
 * reads it.
 */
#include "vehicles/enemies/enemy_vehicle.h"

#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/driving/vehicle_controller.h"

namespace karvoss {
namespace {

constexpr float kBlockedWithin = 5;
constexpr float kRoadProbeDepth = 2;

}  // namespace

KV_REGISTER(CONEnemyVehicle, CONEnemyMotorcycleShoot);

void CONEnemyVehicle::SetEnable(bool enable) {
  SetEnabled(enable);
  _vehicle->enableVehicle = enable;
}

void CONEnemyVehicle::OnEnable() {
  CONEnemyShootable::OnEnable();
  Start(WatchForPlayer());
}

// Most behaviours skip their frame hook until they are activated, so this cannot wait for that hook.
Routine CONEnemyVehicle::WatchForPlayer() {
  co_await Until([this] { return player && player->CarPosition().x >= playerActivationDist; });
  activated = true;
}

void CONEnemyVehicle::OnFrame() {
  CONEnemyShootable::OnFrame();
  if (player && player->CarPosition().x > playerActivationDist) activated = true;
  // Damage equal to the whole remaining health, so an overturned car takes the ordinary path of
  // damage.
  if (roof_.HasRunOut()) SetDamage(Health(), eTypeDamage::None);
}

void CONEnemyVehicle::OnCollisionStay(const Collision&) { roof_.NoteContact(*_vehicle->rigid); }

void CONEnemyVehicle::ClearEnemies() {
  CONEnemyShootable::ClearEnemies();
  AllowShooting(false);
  activated = false;
  _vehicle->Accelerate(1);
}

float CONEnemyVehicle::FindClosestByDirection(float lane) const {
  float nearest = kInfinity;
  for (const Ref<IControllsVehicle>& car : *Vehicles) {
    // The car finds itself in the shared list by its position. A lane reaches one unit to either
    // side, half of `kLaneWidth`.
    if (car->CarPosition() == CarPosition() || std::abs(car->Direction() - lane) >= kLaneWidth / 2) continue;
    nearest =
        std::min(nearest, Distance(car->CarPosition() + car->CarVelocity(), CarPosition() + CarVelocity()));
  }
  return nearest == kInfinity ? 0 : nearest;
}

bool CONEnemyVehicle::IsLaneBlocked(float lane) const {
  const float distance = FindClosestByDirection(lane);
  // Zero means an empty lane, not a car at no distance, so it must not count as blocked.
  return distance > 0 && distance <= kBlockedWithin;
}

bool CONEnemyVehicle::CheckSidePositions(Vec3 p, float offset) {
  if (IsLaneBlocked(Direction() + offset)) return false;
  const LayerMask road{~LayerMask::Of({kEnemySide}).bits};
  // The ray starts at twice the offset to the side: an offset of 2 probes 4 units away. No hit
  // within the depth means no road, and the lane stays as it was.
  if (!Physics::Raycast({p + kForward * (2 * offset), -kUp}, kRoadProbeDepth, road)) return false;
  SetDirection(Direction() + offset);
  return true;
}

void CONEnemyVehicle::SetSideGrip(Axle axle, float stiffness) {
  const std::span wheels = _vehicle->wheels;
  const size_t half = wheels.size() / 2;
  for (const auto& wheel : axle == Axle::Front ? wheels.first(half) : wheels.subspan(half)) {
    wheel->sidewaysFriction.stiffness = stiffness;
  }
}

Routine CONEnemyVehicle::TurnTo(Vec3 heading, TurnAid aid) {
  _vehicle->SetDirVectored(heading);
  SetSideGrip(Axle::Front, aid.frontGrip);
  // Scaled here and scaled back after the wait, so `looseness` must not be zero. With a looseness
  // of 4, a drag of 2 falls to 0.5 and returns to 2. The grip is instead set to 1 whatever it was
  // before.
  _vehicle->rigid->angularDrag /= aid.looseness;
  _vehicle->lineHold *= aid.looseness;
  co_await Seconds(aid.seconds);
  SetSideGrip(Axle::Front, 1);
  _vehicle->rigid->angularDrag *= aid.looseness;
  _vehicle->lineHold /= aid.looseness;
}

}  // namespace karvoss
