#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Asks for a rating through the store's own dialogue.
class WrapperForNewAndroidRateUs : public Component {
 public:
  // It belongs to the scene, and is made when the scene has none.
  static Ref<WrapperForNewAndroidRateUs> instance();

  // The action runs only when the store's dialogue cannot be had.
  void Show(Callback<> action);

 private:
  Routine Review();

  Callback<> act_;
};

}  // namespace karvoss
