#include "vehicles/enemies/granade_thrower.h"

#include "vehicles/driving/vehicle_controller.h"

namespace karvoss {
namespace {

constexpr float kStrengthOverPlayer = 3;
constexpr float kTurnsWithin = 5;  // Behind the player.
constexpr float kTurnsAbove = 2;
constexpr float kOvershoot = 3;  // It aims this many times its own depth beyond the player's lane.
constexpr float kDropsWithin = 1;
constexpr float kDropsAbove = 1;
constexpr float kSecondsUntilGone = 5;

}  // namespace

KV_REGISTER(CONEnemyThrowGranade);

// It keeps the track that it is placed on. Its start would be too early to read it: a car of the enemy pool
// starts while it is parked far from the road, as the pool warms up.
void CONEnemyThrowGranade::Init() {
  SetDirection(node->Position().z);
  CONEnemyVehicle::Init();
}

void CONEnemyThrowGranade::OnEnable() {
  CONEnemyVehicle::OnEnable();
  _time = 0;
}

void CONEnemyThrowGranade::Engage() {
  SetMaxSpeed(kStrengthOverPlayer * player->MaxSpeed());
  _vehicle->EngineModule()->Torque = kStrengthOverPlayer * player->Vehicle()->EngineModule()->Torque;
}

void CONEnemyThrowGranade::OnFrame() {
  CONEnemyVehicle::OnFrame();
  // It keeps driving on its own track without a target; only the turn and the drop need one.
  _vehicle->Break(false, 0);
  _vehicle->Accelerate(1);
  if (!setGranade) {
    if (player) Attack();
    return;
  }
  _time += Time::Delta();
  if (_time > kSecondsUntilGone) node->SetActive(false);
}

void CONEnemyThrowGranade::Attack() {
  const Vec3 fromPlayer = node->Position() - player->CarPosition();
  if (!throwing && fromPlayer.x > -kTurnsWithin && fromPlayer.y > kTurnsAbove) {
    SetDirection(player->Direction() - kOvershoot * Direction());
    throwing = true;
  }
  if (throwing && std::abs(fromPlayer.z) < kDropsWithin && fromPlayer.y > kDropsAbove) {
    Pool::Element(node->Position() - kUp, granade);
    setGranade = true;
  }
}

void CONEnemyThrowGranade::OnPhysicsStep() {
  if (_vehicle->OnGround()) dir = node->Forward();
  _vehicle->StabilizeRotationByDirection({.axis = node->Right(),
                                          .predicted = -node->Forward(),
                                          .target = dir,
                                          .stab = 1,
                                          .speed = 90,
                                          .inverseCheck = true});
}

}  // namespace karvoss
