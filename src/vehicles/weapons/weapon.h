#pragma once

#include "audio/audio.h"
#include "core/pools/pool.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;

// A turret that picks one of its owner's targets, turns to it and fires pooled projectiles. The muzzle points
// along the gun's -z.
class ACTWeapon : public Component {
 public:
  using Targets = std::vector<Ref<Node>>;

  Event<Ref<Node>> changedTarget;
  Event<bool> IsShoot;  // Offered to sound components; the weapon plays its own shots and never raises it.

  // The candidates. Weapons may share one list.
  std::shared_ptr<Targets> targets = std::make_shared<Targets>();
  bool canShoot = true;
  bool disableTargets = false;
  bool isPlayerWeapon = false;
  std::string highPriorityTag;

  Ref<Node> _turret;  // Only ever yawed.
  Ref<Node> _gun;     // Only ever pitched; positive raises the barrel.
  Ref<Node> _shootPoint;
  Ref<Node> activateShotGraph;  // Shown at every volley; it must hide itself.

  float distance = 20;         // Its reach along x.
  float angleForTurret = 180;  // The whole arc in which it takes targets, in degrees.
  float minAngleGun = -30;
  float maxAngleGun = 30;

  Pool::eTypePool ObjThrow = Pool::eTypePool::Bullet;
  float damage = 5;            // Of each projectile.
  float delayShooting = 0.1f;  // Seconds between volleys.
  int countShoots = 1;         // Projectiles in a volley.
  float scatter = 12;          // Degrees to either side.
  float randomShoot = 0;       // The spread of the projectiles' speeds, in units per second.
  Audio::Action currentAudio = Audio::Action::None;
  float TimeSound = 0.1f;  // The least seconds between two shot sounds.

  bool IsShooting() const { return _shooting; }
  Ref<Node> CurrentTarget() const { return _currentTarget; }
  // As of the last search.
  const Targets& TargetsOnRange() const { return targetsOnRange; }
  // The turret's world rotation at rest.
  Quat InitRotationTurret() const { return _initRotationTurret; }
  // Turns the rest facing, and with it the arc, by half a turn.
  void TurnAbout();
  // Whether a world direction lies within the arc.
  bool CanRotateTurret(Vec3 dir) const;
  // The same for a world yaw in degrees, seen from the mount as it is turned now.
  bool CanRotateTurret(float angle) const { return CanRotateTurret(AngleAxis(angle, kUp) * -kForward); }
  // Against the world yaw at rest. `currentDelta` becomes the angle, or else a yaw on the arc's edge.
  bool CanRotateTurret(float angle, float& currentDelta) const;
  // Whether the gun can take the pitch of a look along that direction. `delta` becomes the nearest it can.
  bool CanRotateGun(Vec3 localDir, float& delta) const;
  // The rotation that points the muzzle at the target; without one, the weapon's own.
  Quat CalculateGunRotation(Ref<Node> target) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Search();
  Ref<Node> Target() const;
  void Aim();
  Routine FireCycle();
  bool IsOnTarget() const;
  void Shot();
  void FireProjectile();
  void EjectCase() const;
  void ShowShot() const;

  Targets targetsOnRange;
  Ref<Node> _currentTarget;
  Ref<Animator> shotAnim;
  RoutineHandle fireCycle_;
  Quat _initRotationTurret = kNoRotation;
  Vec3 initTurretDirection{};  // Of the muzzle at rest, in the frame of the turret's parent.
  int ticks = 0;
  float timersound = 0;
  bool _shooting = false;

  KV_FIELDS(ACTWeapon, Component, canShoot, disableTargets, isPlayerWeapon, highPriorityTag, _turret, _gun,
            _shootPoint, activateShotGraph, distance, angleForTurret, minAngleGun, maxAngleGun, ObjThrow,
            damage, delayShooting, countShoots, scatter, randomShoot, currentAudio, TimeSound);
};

}  // namespace karvoss
