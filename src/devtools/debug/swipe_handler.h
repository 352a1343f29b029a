#pragma once

#include <map>

#include "platform/scene/component.h"

namespace karvoss::Norvane::DebugModule {

// Notices several fingers that are all dragged a long way down or up. It says so in every frame until one
// lifts.
class SwipeHandler : public Component {
 public:
  Event<> onShow;  // Downwards.
  Event<> onHide;

  void SetTouchCount(int touchCount) { minTouchCount = touchCount; }

  void OnFrame() override;

 private:
  // 1 is up and -1 down.
  bool AllMoved(float direction) const;

  int minTouchCount = 3;
  std::map<int, Vec2> allTouches;  // Where each finger came down.

  KV_FIELDS(SwipeHandler, Component, minTouchCount);
};

}  // namespace karvoss::Norvane::DebugModule
