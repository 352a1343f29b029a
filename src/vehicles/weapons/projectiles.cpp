/*
 * Ages what guns fire and settles what it strikes. The base class hides a projectile when its time
 * is up and turns a solid touch into Hit followed by Vanish. A bullet moves itself in each frame
 * and harms what it struck, while a bomb gets one push from Init and leaves the rest to physics.
 */
#include "vehicles/weapons/projectiles.h"

#include "core/pools/generation_event_in_pool.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/weapons/splash.h"

namespace karvoss {

KV_REGISTER(ACTBullet, ACTBomb);

void Projectile::OnFrame() {
  constexpr float kLifetime = 2;
  age_ += Time::Delta();
  if (age_ > kLifetime) node->SetActive(false);
}

void Projectile::OnDisable() {
  age_ = 0;
  IgnoreTag.clear();
}

void Projectile::OnTriggerEnter(Ref<Collider> other) {
  if (other->isTrigger) return;
  Hit(other->node);
  Vanish();
}

void ACTBullet::OnStart() {
  if (!rigid) rigid = node->Get<RigidBody>();
}

void ACTBullet::OnFrame() {
  Projectile::OnFrame();
  rigid->SetPosition(rigid->Position() + node->Right() * ((speed + _addSpeed) * Time::Delta()));
}

void ACTBullet::Hit(Ref<Node> struck) {
  // Something with an ignored tag takes no damage and shows no effect, but the bullet is still
  // spent, because OnTriggerEnter calls Vanish after Hit in either case.
  if (HasAnyParentTag(IgnoreTag, struck)) return;
  const Ref<IDamageItem> victim = struck->GetInParents<IDamageItem>();
  if (victim) victim->SetDamage(Damage, eTypeDamage::Bullet);
  if (const auto effect = victim ? carShotGenerator : otherShotGenerator) effect->Generate();
}

void ACTBomb::Init() { _mainRigid->AddForce(node->Right() * _throwPower, ForceMode::Impulse); }

void ACTBomb::Hit(Ref<Node>) {
  Splash{node->Position(), _splashDistance, _splashPower, Damage, eTypeDamage::Bullet, IgnoreTag}.Burst();
}

}  // namespace karvoss
