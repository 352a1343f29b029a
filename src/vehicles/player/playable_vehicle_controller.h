#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class CONPlayerControlls;

// Applies the player's wishes of this frame to the car, and turns keys into control messages.
class CONPlayableVehicleController : public Component {
 public:
  int swipeValue = 0;  // 1 fires a rocket, -1 turns the weapons.
  int touchValue = 0;  // 1 is gas, -1 the brake.
  bool blockControlls = false;

  bool RocketHandler() const { return swipeValue > 0; }

  void OnStart() override;
  void OnFrame() override;

 private:
  static void CheckKeyboard();
  void SetControlls();

  Ref<CONPlayerControlls> _playerControlls;
};

}  // namespace karvoss
