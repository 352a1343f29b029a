#pragma once

#include "platform/physics/contacts.h"
#include "vehicles/actors/actor.h"

namespace karvoss {

// A pick-up on the track. The mission manager grants what it holds.
class ACTBooster : public CONActor, public TriggerListener {
 public:
  KV_NESTED_ENUM(eTypeBooster, Rockets, Health, Benzine);

  eTypeBooster type = eTypeBooster::Rockets;
  float value = 1;  // Rockets, health points or fuel.

  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(ACTBooster, CONActor, type, value);
};

// Shows on a car what it has picked up. The effects hide themselves again.
class ACTBoosterManager : public Component {
 public:
  Ref<Node> HealthBooster;
  Ref<Node> RocketBooster;
  Ref<Node> FuelBooster;

  void SetBooster(ACTBooster::eTypeBooster type);

  KV_FIELDS(ACTBoosterManager, Component, HealthBooster, RocketBooster, FuelBooster);
};

}  // namespace karvoss
