#pragma once

#include "platform/ui/drawing/display_list.h"
#include "platform/ui/layout/anchor.h"

namespace karvoss {

// Fades or locks a node and all below it.
class UiGroup : public Component, public UiModifier {
 public:
  float alpha = 1;           // At 0 the elements still take hits.
  bool takesHits = true;     // When off, taps pass through.
  bool interactable = true;  // When off, controls take taps and ignore them.

  void Modify(UiContext& context) const override;

  KV_FIELDS(UiGroup, Component, alpha, takesHits, interactable);
};

// Cuts a node and all below it to the node's area, for drawing and for taps.
class UiMask : public Component, public UiModifier {
 public:
  UiMargin margin;

  void Modify(UiContext& context) const override;

  KV_FIELDS(UiMask, Component, margin);
};

// Eases a node in, in real time, whenever it is shown. Only the drawing moves: positions and taps are final
// from the first frame.
class UiAppear : public Component, public UiModifier {
 public:
  float seconds = 0.2f;
  float delay = 0;
  float fromScale = 1;
  Vec2 from{};  // Layout units away.

  void Modify(UiContext& context) const override;
  void OnEnable() override { shownAt_ = Time::Real(); }

 private:
  double shownAt_ = 0;

  KV_FIELDS(UiAppear, Component, seconds, delay, fromScale, from);
};

}  // namespace karvoss
