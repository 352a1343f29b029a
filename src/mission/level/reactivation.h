// Brings used-up objects of a level back.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Marks a pick-up that returns after it was taken, provided that its scene has the manager below.
class BoosterReactivator : public Component {
 public:
  Event<Ref<Node>, float> OnDisableObject;

  void OnDisable() override { OnDisableObject(node, timeReactivation_); }

 private:
  float timeReactivation_ = 0;  // Seconds of game time.

  KV_FIELDS(BoosterReactivator, Component, (_timeReactivation, timeReactivation_));
};

// Serves the pick-ups that are in the scene when it is created.
class MANBoosterReactivationManager : public Component {
 public:
  void ReactivationObject(Ref<Node> object, float time) { Start(WaitReactivation(object, time)); }

  void OnCreate() override;

 private:
  static Routine WaitReactivation(Ref<Node> object, float time);
};

// Switches its objects on at a fixed period, whatever switched them off.
class MANRestoreObjects : public Component {
 public:
  void OnEnable() override;

 private:
  Routine Timer();

  float stepTime_ = 60;  // Seconds of game time.
  std::vector<Ref<Node>> openGOs_;
  RoutineHandle timer_;

  KV_FIELDS(MANRestoreObjects, Component, (_stepTime, stepTime_), (_openGOs, openGOs_));
};

}  // namespace karvoss
