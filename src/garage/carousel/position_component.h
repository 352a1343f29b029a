#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Holds a world position and writes it to its node last thing in every frame, so that several components can
// each set a part of it.
class PositionComponent : public Component {
 public:
  Vec3 Position{};

  void OnCreate() override;
  void OnLateFrame() override;
  int Order() const override { return 1; }
};

}  // namespace karvoss
