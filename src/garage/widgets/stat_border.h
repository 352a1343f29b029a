#pragma once

#include "platform/ui/controls/ui_slider.h"

namespace karvoss {

// A slider that stretches a rectangle over its value's share of the track. A stat's bars lie within it, so
// that those of different cars can be compared.
class StatBorder : public UiSlider {
 public:
  void Arrange() override;

 private:
  Ref<UiRect> reach;

  KV_FIELDS(StatBorder, UiSlider, reach);
};

}  // namespace karvoss
