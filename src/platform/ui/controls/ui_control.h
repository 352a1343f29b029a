#pragma once

#include "platform/ui/drawing/display_list.h"
#include "platform/ui/pointer/pointer_handlers.h"

namespace karvoss {

// The base of everything that is tapped. It hears the taps on the graphics at and below its node, and draws
// them sunk while it is held and dimmed while it is not interactable.
class UiControl : public Component, public HoverHandler, public PressHandler, public UiModifier {
 public:
  // When off, it still swallows taps. A disabled component leaves them to its ancestors.
  bool interactable = true;
  bool sinks = true;
  bool dims = true;

  // Also asks the groups above it.
  bool IsInteractable() const;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Modify(UiContext& context) const override;

 protected:
  // Whether it is drawn sunk.
  virtual bool IsHeld() const { return presses_ > 0 && fingersOver_ > 0; }

 private:
  int fingersOver_ = 0;
  int presses_ = 0;
  double releasedAt_ = -kInfinity;

  KV_FIELDS(UiControl, Component, interactable, sinks, dims);
};

}  // namespace karvoss
