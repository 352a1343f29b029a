#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Beside a button: its sixteenth press switches the developer's cheats on.
class CheatActivator : public Component {
 public:
  void OnStart() override;

 private:
  void Tick();

  int countTicks = 0;
};

}  // namespace karvoss
