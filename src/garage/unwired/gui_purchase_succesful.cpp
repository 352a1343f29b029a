/*
 * Puts up a window with the picture of the pack just bought and the amount it gave, and closes it
 * from either button or the back action.
 */
#include "garage/unwired/gui_purchase_succesful.h"

#include "garage/widgets/showing.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIPurchaseSuccesful);

void GUIPurchaseSuccesful::Show(GUIShopPanel::eTypePanel type, int index, int count) {
  using enum GUIShopPanel::eTypePanel;
  node->SetActive(true);
  // A page other than `type` gets -1, which is no picture's position, so nothing from an earlier
  // purchase on another page stays on show.
  ShowOnly(CoinsPack, type == Coins ? index : -1);
  ShowOnly(PremiumPack, type == Premium ? index : -1);
  ShowOnly(FuelPack, type == Fuel ? index : -1);
  ShowOnly(CardsPack, type == Blueprints ? index : -1);
  textIncrease->text = fmt::format("+{}", count);
}

void GUIPurchaseSuccesful::OnCreate() {
  closeButton->onClick += {this, &GUIPurchaseSuccesful::Hide};
  closeButtonTab->onClick += {this, &GUIPurchaseSuccesful::Hide};
}

void GUIPurchaseSuccesful::OnEnable() { AddBackAction({this, &GUIPurchaseSuccesful::Hide}); }
void GUIPurchaseSuccesful::OnDisable() { RemoveBackAction({this, &GUIPurchaseSuccesful::Hide}); }

}  // namespace karvoss
