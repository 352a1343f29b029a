// The shop screen's buy buttons.
#include "audio/music_manager.h"
#include "core/save/shop.h"
#include "garage/shop/cards/gui_slot_magazine.h"
#include "garage/shop/gui_shop_magazine.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "services/analytics_manager.h"

namespace karvoss {
namespace {

using enum SCRShopMagazine::eTypePurchases;

// Premium money and mega-packs are only on show.
bool IsForSale(const SCRShopMagazine::PuschasesType* group) {
  // Also false for a null group, which lets the click handlers use ActiveBuyWindow right after
  // this check.
  return group && group->typeBuy != Prem && group->typeBuy != MegaPack;
}

}  // namespace

// Runs a card purchase from the click to the redrawn panel. The slot is first translated into an
// index in the group's offers, as the two need not be equal.
void GUIShopMagazine::ClickHadler(int slot) {
  if (!IsForSale(ActiveBuyWindow)) return;
  const auto& [group, offers] = *ActiveBuyWindow;
  const int index = OfferOnSlot(slot);
  // TryCharge stands last because it takes the money: an index out of range must end the click
  // before that.
  if (index < 0 || index >= std::ssize(offers) || !TryCharge(offers[index])) return;

  const SCRShopMagazine::PurchasesBase& offer = offers[index];
  const SCRShopMagazine::ValuesShop& first = offer.TypeAndValue.at(0);
  ReplayEffect(slots.at(slot)->effect);
  if (const auto bar = GUIUpperPanel::Instance()) {
    bar->_shopPanelAnimationDownPlay({{GUIShopPanel::eTypePanel::Premium, offer.Price}});
  }
  AnalyticsManager::Log_Event("Shop", EnumName(group),
                              fmt::format("{}_{}", EnumName(first.type), first.value));
  Deliver(offer, ShopGoods::Source::Card);

  // Once this purchase has closed the car's offer, for instance by completing its blueprints, the
  // player may be due in the garage. CheckGarage does nothing while no car is complete.
  if (group == CarsBluePrints && !ShopGoods::IsCarOpen(index)) ShopGoods::CheckGarage();
  SetPanel(group == CarsBluePrints && UpdateBuyPanel() ? BluePrint : group);
}

void GUIShopMagazine::BuyBestOffer() {
  // The car-blueprint tab sells through its cards only, so a best offer is ignored there.
  if (!ActiveBestOfferWindow || !IsForSale(ActiveBuyWindow) || ActiveBuyWindow->typeBuy == CarsBluePrints)
    return;
  if (!TryCharge(*ActiveBestOfferWindow)) return;
  ReplayEffect(BestOfferWindow->effect);
  Deliver(*ActiveBestOfferWindow, ShopGoods::Source::BestOffer);
  SetPanel(ActiveBuyWindow->typeBuy);
}

// Returns true only after the price has been taken. A balance equal to the price is enough: 100
// against 100 leaves 0. When it falls short nothing is charged, and the player is sent to the
// premium panel, or to noMoney where there is no top bar.
bool GUIShopMagazine::TryCharge(const SCRShopMagazine::PurchasesBase& offer) {
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  if (shop.premMoney < offer.Price) {
    MusicManager::SetButtonMusic();
    GUIUpperPanel::Instance() ? SetPanel(Prem) : noMoney();
    return false;
  }
  MusicManager::OnBayShop();
  shop.AddPremMoney(-offer.Price, "Buy item " + EnumName(ActiveBuyWindow->typeBuy), ShopGoods::kPlace);
  return true;
}

void GUIShopMagazine::Deliver(const SCRShopMagazine::PurchasesBase& offer, ShopGoods::Source source) const {
  // The goods are granted first, so that DisableFuel and OnBuyProduct run with the save already
  // changed. The top bar comes last and may be absent, which costs only the animation.
  const std::vector<GUIShopPanel::UpAnimation> granted = ShopGoods::Grant(offer, source);
  DisableFuel();
  OnBuyProduct();
  if (const auto bar = GUIUpperPanel::Instance()) bar->_shopPanelAnimationUpPlay(granted);
}

}  // namespace karvoss
