// Volumes that steer the camera or the other cars.
#pragma once

#include "mission/triggers/trigger_volume.h"

namespace karvoss {

class IControllsVehicle;

// Takes the camera's framing over, or gives it back when `holdValue` is off.
class TRGCameraControlls : public TriggerBox {
 public:
  KV_NESTED_ENUM(eTypeTrigger, Move, ChangePerspective, ChangeZoom, Shake);

  eTypeTrigger type = eTypeTrigger::Move;
  float value = 0;     // Units, or the strength of a shake.
  float duration = 0;  // Seconds.
  float addValue = 0;  // For ChangePerspective: degrees of view for each unit of `value`.
  bool holdValue = false;

  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(TRGCameraControlls, Component, type, value, duration, addValue, holdValue);
};

// Cars inside drive in, or close to, the player's lane.
class TRGEnemyDirectionChanger : public TriggerBox {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  std::vector<Ref<IControllsVehicle>> visitors_;
};

}  // namespace karvoss
