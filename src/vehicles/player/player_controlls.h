#pragma once

#include "platform/physics/contacts.h"
#include "vehicles/actors/damage_actor.h"
#include "vehicles/driving/controlls_vehicle.h"

namespace karvoss {

class ACTRocketLauncher;
class ACTWeapon;
class CONSkinnerController;

// The actor of the player's car and of the companion's: throttle and fuel, rockets, the turrets' facing.
class CONPlayerControlls : public CONDamageActor, public IControllsVehicle, public CollisionListener {
 public:
  Event<> onEndHp;              // The car does not die of it; whoever listens decides.
  Event<Vec3, float> Impulsed;  // The way from the hit to the car, and the damage.
  Event<> OnFuelEnd;            // Once, when the tank is empty and the car has come to rest.
  Event<bool> onRocketLaunch;   // After every request: whether rockets remain.
  Event<int> onRamShot;         // A hard contact, with the layer of what was hit.

  bool autoAccelerating = false;  // Full throttle, whatever is asked for.
  bool infiniteFuel = false;
  Ref<CONVehicleController> _controlls;
  Ref<CONSkinnerController> skinner;  // Optional.
  Ref<ACTRocketLauncher> _launcher;
  // The first is the reference weapon. The template's list counts until the start, then the shown weapons.
  std::vector<Ref<ACTWeapon>> _weapons;
  std::vector<Ref<ParticleSystem>> nitroParticle;
  int _rockets = 5;
  float boundRam = 10;  // The closing speed above which a contact counts as hard.

  float benzineCapacity = 1000;  // The fuel that is left. Gas burns 0.2 a second.
  float startCapacity = 0;       // The full tank: the fuel at the start.
  float boosterFuel = 0;         // Burnt before the tank.
  float startFuelBoost = 0;      // The booster fuel that was granted, and its ceiling.
  float _currentAcceleration = 0;
  bool playerUseRevive = false;  // A revive is being offered.
  bool WatchingBackWeapon = false;

  Ref<CONVehicleController> Vehicle() const override { return _controlls; }
  // Off, the car is a showpiece that can only sink onto its springs.
  void SetEnable(bool enable) override;

  // 1 is gas, -1 brake and reverse, 0 coasting.
  void Accelerate(float value);
  int CurrentAcceleration() const { return autoAccelerating ? 1 : TruncateToInt(_currentAcceleration); }
  // An empty tank may be reported again.
  void OnRevive() { stop = false; }
  // Both count the booster's reserve and lie in 1..200.
  int GetPercentHp() const;
  int GetPercentFuel() const;

  const std::vector<Ref<ACTWeapon>>& Weapons() const { return _weapons; }
  bool WatchingBack() const { return WatchingBackWeapon; }
  void RotateWeapon();
  void ChangeWeapon(int skin);

  Ref<ACTRocketLauncher> RocketLauncher() const { return _launcher; }
  void LaunchRocket();
  int Rockets() const { return _rockets; }
  // The launcher shows only while there are any.
  void SetRockets(int count);
  void DisableRocket();
  // Of a rocket.
  float Damage() const;
  void SetRocketDamage(float damage);
  void SetRamPower(float power);

  void SetImpulseDamage(float damage, Vec3 center) override;
  void OnHpEnd(eTypeDamage type) override;

  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void BurnFuel();

  bool stop = false;      // The empty tank has been reported.
  float speedAxis = 0;    // How hard the engine is drinking, in 0..1.
  float deafUntil_ = -1;  // The game time before which contacts are ignored.

  KV_FIELDS(CONPlayerControlls, CONDamageActor, autoAccelerating, infiniteFuel, _controlls, skinner,
            _launcher, _weapons, nitroParticle, _rockets, boundRam, benzineCapacity, WatchingBackWeapon);
};

}  // namespace karvoss
