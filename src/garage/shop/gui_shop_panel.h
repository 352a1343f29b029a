#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GUIShopPanel : public Component {
 public:
  // A page of the shop, and the kind of goods on one of the top bar's counters.
  KV_NESTED_ENUM(eTypePanel, Coins, Premium, Fuel, BlDamege, BlArror, BlEngine, BlFuel, Blueprints,
                 CarsBluePrints, None);

  // An amount that flies into or out of a counter, after the save has been changed.
  struct UpAnimation {
    eTypePanel type = eTypePanel::None;
    int count = 0;
  };
};

}  // namespace karvoss
