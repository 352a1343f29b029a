#pragma once

#include "platform/physics/contacts.h"

namespace karvoss {

// A component that acts when something passes through the trigger collider on its node.
class TriggerVolume : public Component, public TriggerListener {
 protected:
  static bool IsOnLayer(const Collider& collider, std::string_view layer) {
    return collider.node->Layer() == Layers::Find(layer);
  }
  // The player's car, or the one that it escorts.
  static bool IsFriendly(const Collider& collider) {
    return collider.node->tag == "Player" || collider.node->tag == "Support";
  }
};

// One that brings its own box, unless content has given it one.
class TriggerBox : public TriggerVolume {
 public:
  Ref<BoxCollider> Box() const { return node->Get<BoxCollider>(); }

  void OnLoaded() override { node->GetOrAdd<BoxCollider>()->isTrigger = true; }
};

// One that no car can drive around: a box left at its default size is widened across all lanes.
class TriggerCurtain : public TriggerBox {
 public:
  void OnStart() override {
    constexpr Vec3 kAcrossTheTrack{1, 15, 20};
    if (Approximately(Distance(Box()->size, Vec3(1)), 0)) Box()->size = kAcrossTheTrack;
  }
};

}  // namespace karvoss
