/*
 * Adds one prize to the player's save and describes the matching top-bar animation, which is
 * played separately. Granting and playing are apart so that a caller can pay at once and animate
 * when its window is ready.
 */
#include "events/common/prizes.h"

#include "core/app/global_game.h"
#include "core/save/shop.h"
#include "hub/top_bar/gui_upper_panel.h"

namespace karvoss {

FlyIns GrantPrize(PrizeKind kind, int amount, const PrizeSource& source) {
  using Counter = GUIShopPanel::eTypePanel;
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  ProgressCokies::Commit();
  switch (kind) {
    case PrizeKind::Coins:
      shop.SetMoney(amount, source.coinsReason, source.place);
      return {{Counter::Coins, amount}};
    case PrizeKind::Gold:
      shop.AddPremMoney(amount, source.premiumReason, source.place);
      return {{Counter::Premium, amount}};
    case PrizeKind::Fuel:
      GlobalGame::Instance()->SetFuel(amount, source.fuelReason, source.place);
      return {{Counter::Fuel, amount}};
    // Blueprints of the four part kinds are plain counters in the shop save, raised directly and
    // without the source's reason or place.
    case PrizeKind::BluePrintFuel: shop.bluePrintFuel += amount; return {{Counter::BlFuel, amount}};
    case PrizeKind::BluePrintDamage: shop.bluePrintDamage += amount; return {{Counter::BlDamege, amount}};
    case PrizeKind::BluePrintArmor: shop.bluePrintArmor += amount; return {{Counter::BlArror, amount}};
    case PrizeKind::BluePrintEngine: shop.bluePrintSpeed += amount; return {{Counter::BlEngine, amount}};
    // Kinds that belong to one car end here: nothing is added and the empty list animates nothing.
    default: return {};
  }
}

void PlayFlyIns(const FlyIns& flyIns) {
  if (const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance()) bar->_shopPanelAnimationUpPlay(flyIns);
}

}  // namespace karvoss
