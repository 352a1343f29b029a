#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiText;

class GUIShopPanel : public Component {
 public:
  // A page of the shop, and the kind of goods on one of the top bar's counters.
  KV_NESTED_ENUM(eTypePanel, Coins, Premium, Fuel, BlDamege, BlArror, BlEngine, BlFuel, Blueprints,
                 CarsBluePrints, None);

  // One page; its lists run by offer.
  struct PanelType {
    Ref<Node> go;
    std::vector<Ref<UiText>> priceCount, getCount, Value;
    std::vector<Ref<UiButton>> buyButton;
    std::vector<Ref<Node>> Selected;
    KV_RECORD(PanelType, go, priceCount, getCount, buyButton, Selected, Value);
  };

  // An amount that flies into or out of a counter, after the save has been changed.
  struct UpAnimation {
    eTypePanel type = eTypePanel::None;
    int count = 0;
  };
};

}  // namespace karvoss
