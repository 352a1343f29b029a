#pragma once

#include "platform/maths/rect.h"
#include "platform/scene/component.h"

namespace karvoss {

class Painter;

// Something drawn over its node's area. Disabling the component hides it but not the node's children.
class UiGraphic : public Component {
 public:
  Color color = kWhite;
  bool takesHits = true;  // Whether taps stop at it, however transparent it is.

  virtual void Paint(Painter& painter, const Rect& area) const = 0;

  KV_FIELDS(UiGraphic, Component, color, takesHits);
};

// A component that decides point by point whether the graphic on its node takes a tap.
class UiHitFilter {
 public:
  virtual bool AcceptsHit(Vec2 pixel) = 0;

 protected:
  ~UiHitFilter() = default;
};

}  // namespace karvoss
