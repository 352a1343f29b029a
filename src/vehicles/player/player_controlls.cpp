/*
 * Turns throttle, weapon and rocket requests into calls on the vehicle, the weapons and the
 * launcher, and reports the results as events. Accelerate stores the request, and OnFrame burns
 * fuel by that stored value, first from the booster and then from the tank. OnStart must run
 * before the fuel figures mean anything, since it fixes the full tank.
 */
#include "vehicles/player/player_controlls.h"

#include "core/pools/pool.h"
#include "platform/particles/particle_system.h"
#include "vehicles/actors/ram.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/looks/skinner_controller.h"
#include "vehicles/weapons/rocket_launcher.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

constexpr float kEmptyTankBrake = 5.666f;
constexpr float kBurnOnGas = 0.2f;  // Per second.
constexpr float kBurnInReverse = 0.066f;
constexpr float kBurnRampSeconds = 0.25f;
constexpr float kRestingSpeed = 0.5f;
constexpr float kSecondsBetweenRamReports = 0.2f;

// Never 0, even for an empty tank: 0.4 percent truncates to 0 and is raised to 1. With a booster,
// 130 of 100 gives 130.
int Percent(float part, float whole) { return Clamp(TruncateToInt(part / whole * 100), 1, 200); }

}  // namespace

KV_REGISTER(CONPlayerControlls);

void CONPlayerControlls::OnStart() {
  CONDamageActor::OnStart();
  if (!_controlls) _controlls = node->Get<CONVehicleController>();
  // Whatever is in the tank now becomes the ceiling that BurnFuel clamps to, so a larger amount
  // set later is cut back to this one.
  startCapacity = benzineCapacity;
  _weapons = node->GetAllInChildren<ACTWeapon>();
}

void CONPlayerControlls::SetEnable(bool enable) {
  constexpr int kOnlyVertical =
      RigidBody::kFreezePositionX | RigidBody::kFreezePositionZ | RigidBody::kFreezeRotation;
  SetEnabled(enable);
  _controlls->enableVehicle = enable;
  node->Get<RigidBody>()->constraints = enable ? 0 : kOnlyVertical;
  // Hidden weapons are switched too, so that one shown later is already in the right state.
  for (const Ref<ACTWeapon>& weapon : node->GetAllInChildren<ACTWeapon>(Hidden::Include))
    weapon->SetEnabled(enable);
}

void CONPlayerControlls::Accelerate(float value) {
  if (autoAccelerating) return;
  _currentAcceleration = value;
  // An empty tank passes on 0 but the request stays stored.
  _controlls->Accelerate(benzineCapacity > 0 ? value : 0);
}

void CONPlayerControlls::OnFrame() {
  if (autoAccelerating) _controlls->Accelerate(1);
  _controlls->Break(benzineCapacity <= 0, kEmptyTankBrake);
  if (infiniteFuel) return;
  BurnFuel();
  // The exact comparison with 0 works because BurnFuel clamps the tank.
  if (benzineCapacity == 0 && !stop && Length(CarVelocity()) < kRestingSpeed) {
    // Set before the event, so that a listener calling OnRevive can clear it again.
    stop = true;
    OnFuelEnd();
  }
}

void CONPlayerControlls::BurnFuel() {
  speedAxis = MoveTowards(speedAxis, _currentAcceleration != 0 ? 1.f : 0.f, Time::Delta() / kBurnRampSeconds);
  // At full thirst, gas for 0.02 seconds burns 0.2 * 0.02 = 0.004. After the pedal is released the
  // burn fades out over a quarter of a second at the gas rate.
  const float burn = (_currentAcceleration >= 0 ? kBurnOnGas : kBurnInReverse) * Time::Delta() * speedAxis;
  if (boosterFuel != 0) {
    // A burn larger than what is left empties the booster, and the rest is not taken from the
    // tank.
    boosterFuel = Clamp(boosterFuel - burn, 0.f, startCapacity);
  } else {
    benzineCapacity -= burn;
  }
  benzineCapacity = Clamp(benzineCapacity, 0.f, startCapacity);
}

int CONPlayerControlls::GetPercentHp() const { return Percent(_currentHealth + boosterHp, health); }
int CONPlayerControlls::GetPercentFuel() const {
  return Percent(benzineCapacity + boosterFuel, startCapacity);
}

void CONPlayerControlls::RotateWeapon() {
  WatchingBackWeapon = !WatchingBackWeapon;
  for (const Ref<ACTWeapon>& weapon : _weapons) weapon->TurnAbout();
}

void CONPlayerControlls::ChangeWeapon(int skin) {
  if (!skinner) return;
  skinner->SetWeapon(skin);
  // The shown model aims from the reference weapon's targets. There must be at least one weapon,
  // as at() throws on an empty list.
  if (const Ref<Node> model = skinner->ActiveWeapon())
    model->Get<ACTWeapon>()->targets = _weapons.at(0)->targets;
}

void CONPlayerControlls::LaunchRocket() {
  if (_rockets > 0) {
    const ACTWeapon& reference = *_weapons.at(0);
    _launcher->Fire(*reference.targets, reference.CurrentTarget(), WatchingBackWeapon ? -1 : 1);
    SetRockets(_rockets - 1);
  }
  // Sent for an empty launcher as well, so false follows both the last rocket and each request
  // after it.
  onRocketLaunch(_rockets > 0);
}

void CONPlayerControlls::SetRockets(int count) {
  _rockets = count;
  _launcher->node->SetActive(count != 0);
}

void CONPlayerControlls::DisableRocket() {
  if (skinner) skinner->DisableRocket();
}

float CONPlayerControlls::Damage() const { return _launcher->damage; }
void CONPlayerControlls::SetRocketDamage(float damage) { _launcher->damage = damage; }

void CONPlayerControlls::SetRamPower(float power) {
  if (ram) ram->ramPower = power;
}

void CONPlayerControlls::SetImpulseDamage(float damage, Vec3 center) {
  CONDamageActor::SetImpulseDamage(damage, center);
  Pool::Element(center, Pool::eTypePool::Ram_efc);
  Impulsed(node->Position() - center, damage);
}

void CONPlayerControlls::OnHpEnd(eTypeDamage) {
  onEndHp();
  if (skinner) skinner->SetDestroySkinner(true);
}

void CONPlayerControlls::OnCollisionEnter(const Collision& collision) {
  if (Time::Now() < deafUntil_) return;
  // Soft contacts start the pause too: after one at 5.0 seconds, a contact at 5.1 is ignored
  // however hard it is.
  deafUntil_ = Time::Now() + kSecondsBetweenRamReports;
  if (Length(collision.relativeVelocity) > boundRam) onRamShot(collision.other->node->Layer());
}

}  // namespace karvoss
