/*
 * Drives an enemy that holds level with its target and spawns others on a timer. `Engage` takes
 * lane, top speed and torque from the target once; after that the frame hook only adjusts the
 * throttle.
 */
#include "vehicles/enemies/escort_spawner.h"

#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/enemies/spawner_manager.h"

namespace karvoss {
namespace {

constexpr float kLaneOffset = 2;
constexpr float kTorqueOverPlayer = 2;
constexpr float kEasesOffWithin = 2;
constexpr float kBesideWithin = 3;
constexpr float kCallsInBehind = 15;

}  // namespace

KV_REGISTER(CONEnemySpawner);

void CONEnemySpawner::Engage() {
  SetDirection(player->Direction() + kLaneOffset);
  SetMaxSpeed(player->MaxSpeed());
  _vehicle->EngineModule()->Torque = kTorqueOverPlayer * player->Vehicle()->EngineModule()->Torque;
}

void CONEnemySpawner::OnFrame() {
  CONEnemyVehicle::OnFrame();
  if (!player) return;
  _vehicle->Break(false, 0);
  _vehicle->Accelerate(_needSpeed);
  const float lead = PlayerLead();
  // Takes effect in the next frame. A lead of 1 gives half throttle, and a lead of -4 gives full
  // reverse.
  _needSpeed = std::abs(lead) < kEasesOffWithin ? lead / kEasesOffWithin : lead < -kBesideWithin ? -1 : 1;
  CallIn();
}

void CONEnemySpawner::CallIn() {
  _curTimeSpawn += Time::Delta();
  // The timer runs on while the target is too far ahead, so a call that is due comes as soon as
  // the gap closes.
  if (_curTimeSpawn <= cooldownSpawn || PlayerLead() >= kBesideWithin) return;
  _curTimeSpawn = 0;
  MANSpawnerManager::SpawnEnemyVehicle(typeEnemy, difficulty, node->Position() - kRight * kCallsInBehind, 0,
                                       false);
}

}  // namespace karvoss
