/*
 * Picks a target, turns the turret and gun to it and fires pooled projectiles. OnFrame searches in
 * one frame out of eight and aims in every one, while FireCycle shoots on its own clock when the
 * gun is near enough to the line of _currentTarget. Target chooses among what Search has put in
 * targetsOnRange. The turret and gun point along their -z, hence the negated and reversed
 * directions.
 */
#include "vehicles/weapons/weapon.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/actors/damage.h"

namespace karvoss {
namespace {

constexpr int kFramesPerSearch = 8;
// Both are squared distances.
constexpr float kTooClose = 0.05f;
// A preferred target 5 units away scores 25 and beats another at 4.6 units, which scores 21.16 + 5
// = 26.16. At 4 units the other one wins with 21.
constexpr float kLowPriorityPenalty = 5;

constexpr float kTurretSpeed = 350;  // Degrees per second.
constexpr float kGunSpeed = 150;
constexpr float kOnTargetCosine = 0.9f;

}  // namespace

KV_REGISTER(ACTWeapon);

void ACTWeapon::OnCreate() {
  _initRotationTurret = _turret->Rotation();
  // Kept in the space of the turret's parent, if it has one, because CanRotateTurret converts
  // directions to that space before comparing them.
  initTurretDirection = _turret->Parent() ? _turret->LocalRotation() * -kForward : -kForward;
  shotAnim = node->Get<Animator>();
}

// The cycle outlives a mere disabling, and must not then run twice.
void ACTWeapon::OnEnable() {
  if (!fireCycle_.IsRunning()) fireCycle_ = Start(FireCycle());
}

// Both rest values have to turn together: Aim returns to the first, and CanRotateTurret measures
// from the second.
void ACTWeapon::TurnAbout() {
  const Quat halfTurn = FromEuler(0, 180, 0);
  _initRotationTurret *= halfTurn;
  initTurretDirection = halfTurn * initTurretDirection;
}

void ACTWeapon::OnFrame() {
  if (++ticks % kFramesPerSearch == 0) Search();
  Aim();
  timersound += Time::Delta();
}

void ACTWeapon::Search() {
  const float x = node->Position().x;
  targetsOnRange.clear();
  for (const Ref<Node>& target : *targets) {
    // Range counts along x alone. The list behind targets must be set before the first search,
    // since it is read without a check.
    if (target && std::abs(target->Position().x - x) < distance) targetsOnRange.push_back(target);
  }
  const Ref<Node> previous = std::exchange(_currentTarget, Target());
  // Listeners hear of changes alone, the loss of a target included, when they get a null one.
  if (_currentTarget != previous) changedTarget(_currentTarget);
}

Ref<Node> ACTWeapon::Target() const {
  if (disableTargets) return {};
  Ref<Node> best;
  float bestScore = kInfinity;
  for (const Ref<Node>& target : targetsOnRange) {
    const Vec3 way = target->Position() - _turret->Position();
    if (!target->IsActiveInScene() || LengthSquared(way) <= kTooClose || !CanRotateTurret(way)) continue;
    const float score = LengthSquared(way) + (target->tag == highPriorityTag ? 0 : kLowPriorityPenalty);
    if (score < bestScore) std::tie(best, bestScore) = std::pair(target, score);
  }
  return best;
}

bool ACTWeapon::CanRotateTurret(Vec3 dir) const {
  const Vec3 flat{1, 0, 1};
  dir *= flat;
  // Flattened a second time, since a tilted mount brings height back into the local direction. An
  // angleForTurret of 90 allows 45 degrees to either side.
  if (const Ref<Node> mount = _turret->Parent()) dir = mount->DirectionToLocal(dir) * flat;
  return Angle(Normalized(dir), initTurretDirection) < angleForTurret / 2;
}

bool ACTWeapon::CanRotateTurret(float angle, float& currentDelta) const {
  const float rest = ToEuler(_initRotationTurret).y;
  const float off = DeltaAngle(angle, rest);
  const bool within = std::abs(off) < angleForTurret / 2;
  currentDelta = within ? angle : rest + Sign(off) * angleForTurret / 2;
  return within;
}

bool ACTWeapon::CanRotateGun(Vec3 localDir, float& delta) const {
  // Euler angles may come as 350 where -10 is meant; DeltaAngle from 0 gives the signed value that
  // the limits need. The clamped pitch is handed back even when the result is false, and a pitch
  // exactly on a limit counts as outside.
  const float pitch = DeltaAngle(0, ToEuler(LookRotation(localDir)).x);
  delta = Clamp(pitch, minAngleGun, maxAngleGun);
  return pitch > minAngleGun && pitch < maxAngleGun;
}

Quat ACTWeapon::CalculateGunRotation(Ref<Node> target) const {
  // Looks from the target back to the weapon, so that -z faces the target. Without a target it
  // keeps the node's own heading.
  return LookRotation(target ? node->Position() - target->Position() : node->Forward());
}

void ACTWeapon::Aim() {
  const Quat goal =
      _currentTarget ? CalculateGunRotation(_currentTarget) : LookRotation(_initRotationTurret * kForward);
  _turret->SetRotation(RotateTowards(_turret->Rotation(), goal, kTurretSpeed * Time::Delta()));
  // Both parts turn towards the full goal and are then stripped: the turret keeps its yaw and the
  // gun its pitch.
  _turret->SetLocalEuler({0, _turret->LocalEuler().y, 0});
  _gun->SetRotation(RotateTowards(_gun->Rotation(), goal, kGunSpeed * Time::Delta()));
  // The angle is made signed before the clamp, or a slight pitch of -10, read as 350, would jump
  // to the upper limit.
  _gun->SetLocalEuler({Clamp(DeltaAngle(0, _gun->LocalEuler().x), minAngleGun, maxAngleGun), 0, 0});
}

Routine ACTWeapon::FireCycle() {
  while (true) {
    // The wait comes first, so a weapon just shown does not fire until delayShooting has passed.
    co_await Seconds(delayShooting);
    _shooting = canShoot && IsOnTarget();
    if (_shooting) Shot();
  }
}

bool ACTWeapon::IsOnTarget() const {
  // A cosine of 0.9 lets the gun fire within about 26 degrees of the line to the target.
  return _currentTarget &&
         Dot(_gun->Forward(), Normalized(node->Position() - _currentTarget->Position())) > kOnTargetCosine;
}

void ACTWeapon::Shot() {
  for (int i = 0; i < countShoots; ++i) FireProjectile();
  // All projectiles of one shot share a sound, and shots that follow within TimeSound are silent.
  if (MANGameManager::CurrentState() == MANGameManager::eStates::Game && timersound >= TimeSound) {
    timersound = 0;
    if (currentAudio != Audio::Action::None)
      MusicManager::SetShotGun(EnumName(currentAudio), _shootPoint->Position());
  }
  EjectCase();
  ShowShot();
}

void ACTWeapon::FireProjectile() {
  const Ref<Node> projectile = Pool::Element(_shootPoint->Position(), ObjThrow);
  if (!projectile) return;
  // Turns the projectile's +x, along which it flies, to the gun's -z. The scatter is applied
  // first, in the projectile's own axes, with one random angle for all three.
  projectile->SetRotation(FromToRotation(kRight, -_gun->Forward()) *
                          FromEuler(Vec3{Random::Range(-scatter, scatter)}));
  projectile->SetLayer(Layers::Get(isPlayerWeapon ? "Bullet_Player" : "Bullet_Enemy"));

  const Ref<IDamageDealer> dealer = projectile->Get<IDamageDealer>();
  dealer->Damage = damage;
  // A randomShoot of 4 changes the speed by between -2 and 2.
  dealer->SetSpeed(Random::Range(-randomShoot / 2, randomShoot / 2));
  dealer->IgnoreTag = isPlayerWeapon ? std::vector<std::string>{kSupportSide, kPlayerSide}
                                     : std::vector<std::string>{kEnemySide};
  dealer->OwnerWeapon = this;
  // Comes last because a bomb is thrown here, along the rotation set above.
  dealer->Init();
}

// The kick acts at the world's origin, far from the case, which sets it spinning.
void ACTWeapon::EjectCase() const {
  constexpr float kBackwards = 5, kMostUpwards = 2;
  const Ref<Node> sleeve = Pool::Element(_gun->Position(), Pool::eTypePool::Sleeve);
  if (!sleeve) return;
  const Vec3 kick{Random::Range(-3, 3), kMostUpwards * Random::Value(), kBackwards};
  const Ref<RigidBody> body = sleeve->Get<RigidBody>();
  // A pooled case may still carry the motion of its last use, which would add to the new kick.
  body->SetVelocity({});
  body->AddForceAtPoint(_gun->DirectionToWorld(kick), {}, ForceMode::Impulse);
}

void ACTWeapon::ShowShot() const {
  if (activateShotGraph) activateShotGraph->SetActive(true);
  if (!shotAnim) return;
  shotAnim->SetTrigger("Shot");
  // An animation longer than the firing interval is sped up to fit: 0.5 seconds at a delay of 0.2
  // plays 2.5 times as fast.
  if (const float length = shotAnim->StateLength(); length > delayShooting)
    shotAnim->speed = length / delayShooting;
}

}  // namespace karvoss
