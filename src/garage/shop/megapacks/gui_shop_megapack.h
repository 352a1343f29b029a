#pragma once

#include "garage/shop/scr_shop_magazine.h"
#include "platform/scene/component.h"

namespace karvoss {

class UiText;

// The card of one mega-pack. It needs labels only for the kinds of goods that its pack holds.
class GUISlotMegapack : public Component {
 public:
  Ref<Node> SelectedmegaPack;  // The highlight.

  void Show(const SCRShopMagazine::PurchasesBase& offer) const;

 private:
  Ref<UiText> MoneyTxt;
  Ref<UiText> PremTxt;
  Ref<UiText> FuelTxt;
  Ref<UiText> BluePrintArmor;
  Ref<UiText> BluePrintDamage;
  Ref<UiText> BluePrintEngine;
  Ref<UiText> BluePrintFuel;
  Ref<UiText> BluePrintCar;
  Ref<Node> infinutyFuel;

  KV_FIELDS(GUISlotMegapack, Component, SelectedmegaPack, MoneyTxt, PremTxt, FuelTxt, BluePrintArmor,
            BluePrintDamage, BluePrintEngine, BluePrintFuel, BluePrintCar, infinutyFuel);
};

// The shop's page of the mega-packs that are on offer.
class GUIShopMegapack : public Component {
 public:
  std::vector<Ref<GUISlotMegapack>> megapacks;  // By pack.

  // Shows the page, with the offers of the group MegaPack.
  void Init(const std::vector<SCRShopMagazine::PurchasesBase>& value);
  // -1 highlights none.
  void Highlight(int pack) const;

  void OnFrame() override;

 private:
  Ref<Node> nothingOnOffer;

  KV_FIELDS(GUIShopMegapack, Component, megapacks, nothingOnOffer);
};

}  // namespace karvoss
