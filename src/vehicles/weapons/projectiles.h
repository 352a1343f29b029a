// What guns fire. Both are pooled triggers that fly along their +x, pass other triggers and last two seconds.
#pragma once

#include "platform/physics/contacts.h"
#include "vehicles/actors/actor.h"
#include "vehicles/actors/damage.h"

namespace karvoss {

class Projectile : public CONActor, public IDamageDealer, public TriggerListener {
 public:
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 protected:
  virtual void Hit(Ref<Node> struck) = 0;

 private:
  float age_ = 0;
};

// Flies straight: it is placed anew in every frame, and not pushed.
class ACTBullet : public Projectile {
 public:
  float speed = 0;  // Units per second.
  // The effects of a hit on something that takes damage, and on anything else. Both are optional.
  Ref<GenerationEventInPool> carShotGenerator;
  Ref<GenerationEventInPool> otherShotGenerator;
  Ref<RigidBody> rigid;  // The one on its node, unless the template says otherwise.

  void SetSpeed(float extra) override { _addSpeed = extra; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Hit(Ref<Node> struck) override;

  float _addSpeed = 0;

  KV_FIELDS(ACTBullet, Projectile, speed, carShotGenerator, otherShotGenerator, rigid);
};

// Is thrown in an arc, and bursts where it lands.
class ACTBomb : public Projectile {
 public:
  float _splashDistance = 4;
  float _splashPower = 220;
  float _throwPower = 200;  // An impulse.
  Ref<RigidBody> _mainRigid;

  void Init() override;

 private:
  void Hit(Ref<Node> struck) override;

  KV_FIELDS(ACTBomb, Projectile, _splashDistance, _splashPower, _throwPower, _mainRigid);
};

}  // namespace karvoss
