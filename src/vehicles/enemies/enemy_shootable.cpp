/*
 * Sets up an enemy's guns, keeps them supplied with targets and paces their fire. Each target that
 * the base class takes on is also pushed to every gun. In each frame the nearest target becomes
 * `player`, and the guns then either fire at will or alternate between burst and pause.
 */
#include "vehicles/enemies/enemy_shootable.h"

#include "vehicles/weapons/weapon.h"

namespace karvoss {

KV_REGISTER(CONEnemyShootable);

void CONEnemyShootable::Init() {
  CONEnemyControllerBase::Init();
  cooldown = addCooldown;
  for (const Ref<ACTWeapon>& gun : weapons) {
    gun->damage = addDamage;
    gun->highPriorityTag += kPlayerSide;
  }
  if (players.empty()) return;
  player = players.front();
  Engage();
}

void CONEnemyShootable::SetTarget(Ref<IControllsVehicle> target) {
  CONEnemyControllerBase::SetTarget(target);
  AimWeaponsAt(target->CarNode());
}

void CONEnemyShootable::AddEnemy(Ref<Node> t) {
  CONEnemyControllerBase::AddEnemy(t);
  AimWeaponsAt(t);
}

void CONEnemyShootable::AimWeaponsAt(Ref<Node> target) {
  for (const Ref<ACTWeapon>& gun : weapons) gun->targets->push_back(target);
}

void CONEnemyShootable::AllowShooting(bool allowed) {
  for (const Ref<ACTWeapon>& gun : weapons) {
    if (gun) gun->canShoot = allowed;
  }
}

void CONEnemyShootable::OnFrame() {
  if (!players.empty()) {
    const float x = node->Position().x;
    player =
        std::ranges::min(players, {}, [x](const auto& car) { return std::abs(car->CarPosition().x - x); });
  }
  hasCooldown ? PaceBursts() : AllowShooting(true);
}

// All guns share the one timer, so an enemy with two of them runs through burst and pause twice as fast.
void CONEnemyShootable::PaceBursts() {
  for (const Ref<ACTWeapon>& gun : weapons) {
    // A missing gun is skipped, and so is one that may shoot but isn't firing: burst time counts
    // only under fire, whereas a pause runs down regardless.
    if (!gun || (gun->canShoot && !gun->IsShooting())) continue;
    _currentTime += Time::Delta();
    if (_currentTime <= (gun->canShoot ? shootTime : cooldown)) continue;
    // Switches every gun at once, so the next gun in this loop is already judged by the new state.
    AllowShooting(!gun->canShoot);
    _currentTime = 0;
  }
}

}  // namespace karvoss
