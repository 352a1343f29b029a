#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Makes every button click, unless what it does has already made a click or a refusal heard.
class TapSound : public Component {
 public:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  bool tapped_ = false;
};

}  // namespace karvoss
