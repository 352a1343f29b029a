#pragma once

#include "mission/triggers/trigger_volume.h"

namespace karvoss {

// Shows a tip for as long as the player's car is inside.
class TRGTutorial : public TriggerBox {
 public:
  KV_NESTED_ENUM(eTypeTutorialTip, Acceleration, BrakeSpeed, ChangeWeapon, Rocket, EndTutorial);

  eTypeTutorialTip type = eTypeTutorialTip::Acceleration;

  void OnStart() override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  bool prevStay_ = false;  // The tips setting, as last seen.

  KV_FIELDS(TRGTutorial, Component, type);
};

}  // namespace karvoss
