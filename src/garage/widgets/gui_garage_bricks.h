#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// A stat's level as a row of bricks. Each child is one brick: an image with an animator.
class GUIGarageBricks : public Component {
 public:
  int CurrentUpgrade() const { return _currentUpgrade; }
  // Lights the bricks below that level and stills them all.
  void SetCurrentUpgrade(int level);
  // Marks the brick of the level that is being worked on.
  void Upgrades(int idUpgrade);

 private:
  Color _defaultColor = kWhite;
  Color _greenColor = kWhite;
  int _currentUpgrade = 0;

  KV_FIELDS(GUIGarageBricks, Component, _defaultColor, _greenColor);
};

}  // namespace karvoss
