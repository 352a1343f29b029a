#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// The title screen. A tap leads to the hub or, for a new player, into the tutorial.
class GUISplashScreenTap : public Component {
 public:
  void OnStart() override;

  Ref<UiButton> tapButton;
  Ref<Node> _eventSystem;  // Stored hidden, so that no tap is taken before the first frame is drawn.

 private:
  Routine AcceptTaps();
  void OnTap();

  KV_FIELDS(GUISplashScreenTap, Component, tapButton, _eventSystem);
};

}  // namespace karvoss
