#pragma once

#include "platform/ui/pointer/pointers.h"

namespace karvoss {

// Put beside a camera, it lets taps that miss the interface reach the colliders in view, triggers included.
class WorldTaps : public Component, public WorldHitSource {
 public:
  LayerMask layers = LayerMask::All();

  Ref<Node> NodeAt(Vec2 pixel) const override;

  KV_FIELDS(WorldTaps, Component, layers);
};

}  // namespace karvoss
