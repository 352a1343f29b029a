#pragma once

#include "platform/reflect/enum_names.h"
#include "platform/scene/ref.h"

namespace karvoss {

class Node;

// Which sides of an element follow its content.
KV_ENUM(UiFit, None, Width, Height, Both);

constexpr bool FitsAlong(UiFit fit, int axis) {
  return fit == UiFit::Both || fit == (axis == 0 ? UiFit::Width : UiFit::Height);
}

// A component that sizes or places elements once a frame, after the late hooks.
class UiArranger {
 public:
  // Hands room down to the children, before they have arranged themselves.
  virtual void Offer() {}
  // After they have.
  virtual void Arrange() = 0;

 protected:
  ~UiArranger() = default;
};

// Arranges the shown elements at and below the node now, for code that is about to measure them.
void LayOutNow(Ref<Node> node);

}  // namespace karvoss
