#pragma once

#include "garage/shop/gui_shop_panel.h"

namespace karvoss {

// Shows what has just been bought from a GUIShopPanel.
class GUIPurchaseSuccesful : public Component {
 public:
  // `index` is the buy button's position on its page.
  void Show(GUIShopPanel::eTypePanel type, int index, int count);
  void Hide() { node->SetActive(false); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One picture for each buy button of the page.
  std::vector<Ref<Node>> CoinsPack, PremiumPack, FuelPack, CardsPack;
  Ref<UiText> textIncrease;
  Ref<UiButton> closeButton, closeButtonTab;

  KV_FIELDS(GUIPurchaseSuccesful, Component, CoinsPack, PremiumPack, FuelPack, CardsPack, textIncrease,
            closeButton, closeButtonTab);
};

}  // namespace karvoss
