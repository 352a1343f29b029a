// A component hears of contacts by also deriving from one of these listeners. Each pair of colliders is
// reported to both sides, on the collider's node and on its body's node, after the simulation of a step.
// Enter comes once and Stay in every later step. Nothing is reported, not even an exit, once either collider
// has been hidden, also when that happened earlier in the same step.
#pragma once

#include "platform/physics/collider.h"

namespace karvoss {

// For pairs in which at least one collider is a trigger and at least one has a body.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

struct Collision {
  Ref<Collider> other;
  Vec3 point{};             // The first point of contact.
  Vec3 normal{};            // Away from the other collider.
  Vec3 relativeVelocity{};  // The other's velocity less the own, before the two were parted.
};

// For solid colliders, of which at least one has a body that is not kinematic.
class CollisionListener {
 public:
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  ~CollisionListener() = default;
};

}  // namespace karvoss
