// Components that switch other things.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class RigidBody;

// Shows decorations only while the player's car is near them. It looks at one of them a frame.
class RadiusDisableDecor : public Component {
 public:
  struct ObjectsRadius {
    Ref<Node> obj;
    Ref<Node> objCenter;
    float radius = 30;
    KV_RECORD(ObjectsRadius, obj, objCenter, radius);
  };

  std::vector<ObjectsRadius> listObject;
  float radius = 30;         // Units.
  bool moreRadisOn = false;  // Each entry's own radius counts instead.

  void OnFrame() override;

 private:
  size_t iterator_ = 0;

  KV_FIELDS(RadiusDisableDecor, Component, listObject, radius, moreRadisOn);
};

// Flips bodies between kinematic and simulated when its object is switched off, as when a prop that held them
// breaks.
class DisablesRigidbody : public Component {
 public:
  std::vector<Ref<RigidBody>> ListRigidbody;

  void OnDisable() override;

  KV_FIELDS(DisablesRigidbody, Component, ListRigidbody);
};

// Answers requests for pooled effects in a scene without a mission manager.
class rwqrwqr : public Component {
 public:
  void OnStart() override { ServePooledEffects(); }

  static void ServePooledEffects();
};

}  // namespace karvoss
