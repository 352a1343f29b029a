#pragma once

#include "platform/physics/contacts.h"

namespace karvoss {

class CONDamageActor;

// Lets things tagged "DamageTrigger" hurt an actor: once, until it has left all of them.
class ACTTriggerReceiver : public Component, public TriggerListener, public CollisionListener {
 public:
  Ref<CONDamageActor> damageObj;

  void OnTriggerEnter(Ref<Collider> other) override { Touch(other); }
  void OnTriggerExit(Ref<Collider> other) override { Leave(other); }
  void OnCollisionEnter(const Collision& collision) override { Touch(collision.other); }
  void OnCollisionExit(const Collision& collision) override { Leave(collision.other); }

 private:
  void Touch(Ref<Collider> other);
  void Leave(Ref<Collider> other);

  std::vector<Ref<Collider>> colissions;  // One entry for each open contact.

  KV_FIELDS(ACTTriggerReceiver, Component, damageObj);
};

}  // namespace karvoss
