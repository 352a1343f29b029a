#pragma once

#include "platform/ui/controls/ui_control.h"
#include "platform/ui/layout/arranger.h"

namespace karvoss {

class UiImage;
class UiRect;

// A value between two limits, shown by a fill, a handle or both. Not interactable, it serves as a bar.
class UiSlider : public UiControl, public DragHandler, public UiArranger {
 public:
  UiSlider() { sinks = dims = false; }

  float minimum = 0;
  float maximum = 1;
  bool wholeNumbers = false;
  bool vertical = false;  // Then the minimum is at the bottom.
  Ref<UiImage> fill;
  Ref<UiRect> handle;  // Travels across its parent.

  // Raised on every change, also one made by code.
  Event<float> onChanged;
  // Raised when the finger that held it lets go, with the value that it was left at.
  Event<float> onLetGo;

  float Value() const { return value_; }
  // Kept within the limits.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
  void Arrange() override;

 protected:
  // The part of the track that the handle covers; with 0 the handle keeps its own size.
  virtual float HandleSpan() const { return 0; }

 private:
  void MoveTo(Vec2 pixel);

  float value_ = 0;

  KV_FIELDS(UiSlider, UiControl, minimum, maximum, wholeNumbers, vertical, fill, handle, (value, value_),
            SetValue);
};

// A slider from 0 to 1 whose handle may cover a part of the track. Also serves as a marker on a line.
class UiScrollBar : public UiSlider {
 public:
  float handleSize = 0;  // 0..1.

 protected:
  float HandleSpan() const override { return handleSize; }

  KV_FIELDS(UiScrollBar, UiSlider, handleSize);
};

}  // namespace karvoss
