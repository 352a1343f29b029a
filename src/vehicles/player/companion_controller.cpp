/*
 * Steers a car through the same CONPlayerControlls calls that serve the player's car. It stays
 * idle until the player's x passes activationDistance; from then on each frame sets the throttle,
 * then picks the side to face and may fire. Both sides of the fight come from the first weapon's
 * targets in range, so a car without weapons only keeps pace.
 */
#include "vehicles/player/companion_controller.h"

#include "vehicles/player/player_controlls.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

constexpr float kLaneOffset = 2.5f;
constexpr float kFurthestBehind = 1;
constexpr float kFurthestAhead = 2;
constexpr float kSecondsBetweenRockets = 2;
constexpr float kGroupRadius = 3;

}  // namespace

void CONCompanionController::OnStart() {
  _playerControlls = node->Get<CONPlayerControlls>();
  _playerControlls->SetDirection(player->Direction() + kLaneOffset);
  if (!_playerControlls->Weapons().empty())
    _highPriorityTag = _playerControlls->Weapons().front()->highPriorityTag;
}

void CONCompanionController::OnFrame() {
  if (player->CarPosition().x > activationDistance) active = true;
  if (!active) return;
  KeepPace();
  if (!_playerControlls->Weapons().empty()) Fight();
  // Counts only while active, so the first rocket comes at least two seconds after the car sets
  // off.
  _timeAfterLaunch += Time::Delta();
}

void CONCompanionController::KeepPace() {
  const float behind = player->CarPosition().x - node->Position().x;
  // With the player at x 100, a car at 98.5 gets gas, one at 101 coasts and one at 102 brakes.
  _playerControlls->Accelerate(behind > kFurthestBehind ? 1.f : behind > -kFurthestAhead ? 0.f : -1.f);
}

void CONCompanionController::Fight() {
  std::vector<Ref<Node>> ahead, behind;
  for (const Ref<Node>& target : _playerControlls->Weapons().front()->TargetsOnRange()) {
    if (target) (target->Position().x > node->Position().x ? ahead : behind).push_back(target);
  }
  const bool facingBack = _playerControlls->WatchingBack();
  // A tie keeps the present facing, so equal sides do not make the weapons swing to and fro.
  if (facingBack ? behind.size() < ahead.size() : ahead.size() < behind.size())
    _playerControlls->RotateWeapon();
  // Asks for the facing again because RotateWeapon may just have flipped it.
  CheckRockets(_playerControlls->WatchingBack() ? behind : ahead);
}

void CONCompanionController::CheckRockets(const std::vector<Ref<Node>>& group) {
  const Ref<Node> target = _playerControlls->Weapons().front()->CurrentTarget();
  if (!target || _timeAfterLaunch < kSecondsBetweenRockets) return;
  if (!_highPriorityTag.empty() && target->tag != _highPriorityTag) return;
  const auto isBesideTarget = [&](const Ref<Node>& other) {
    // The target may itself be in the group, and at distance 0 it would pass as its own neighbour.
    return other != target && Distance(other->Position(), target->Position()) < kGroupRadius;
  };
  if (std::ranges::none_of(group, isBesideTarget)) return;
  _playerControlls->LaunchRocket();
  _timeAfterLaunch = 0;
}

}  // namespace karvoss
