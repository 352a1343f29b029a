// Things that go off at any touch, of a trigger as much as of something solid.
#pragma once

#include "platform/physics/contacts.h"
#include "vehicles/actors/actor.h"

namespace karvoss {

class TouchListener : public TriggerListener, public CollisionListener {
 public:
  void OnTriggerEnter(Ref<Collider> other) final { OnTouch(other->node); }
  void OnCollisionEnter(const Collision& collision) final { OnTouch(collision.other->node); }

 protected:
  ~TouchListener() = default;
  virtual void OnTouch(Ref<Node> other) = 0;
};

class ACTGranade : public Component, public TouchListener {
 public:
  float damage = 0;
  float splashDistance = 0;
  float _splashPower = 220;
  std::string doNotTouch;  // The tag that it spares.

 private:
  void OnTouch(Ref<Node> other) override;

  KV_FIELDS(ACTGranade, Component, damage, splashDistance, _splashPower, doNotTouch);
};

// The blast is its death effect. It goes off once, however often its node is shown again.
class ACTMine : public CONActor, public TouchListener {
 public:
  float _activateTime = 0;  // Seconds from the touch to the blast.
  std::vector<std::string> collideWithTags;

 private:
  void OnTouch(Ref<Node> other) override;
  Routine GoOff();

  bool deactivating = false;

  KV_FIELDS(ACTMine, CONActor, _activateTime, collideWithTags);
};

}  // namespace karvoss
