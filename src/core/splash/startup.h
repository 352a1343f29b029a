#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Sets the pace of the start scene and brings the game's services to life.
class Startup : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
};

// Does the latter for any other scene that may be the first to be loaded.
class StartGameScript : public Component {
 public:
  void OnCreate() override;
};

}  // namespace karvoss
