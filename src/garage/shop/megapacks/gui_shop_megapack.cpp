/*
 * Fills the mega-pack cards when the page opens, then decides every frame which of them show. Init
 * writes each offer into the card at the same position, and OnFrame compares that position with
 * the pack numbers on offer, so both lists must run in pack order. A pack that opens or closes
 * while the page is up appears or vanishes without another Init.
 */
#include "garage/shop/megapacks/gui_shop_megapack.h"

#include "core/config/config_loader.h"
#include "garage/shop/scr_show_megapacks.h"
#include "garage/shop/shop_goods.h"
#include "garage/widgets/showing.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUISlotMegapack, GUIShopMegapack);

void GUISlotMegapack::Show(const SCRShopMagazine::PurchasesBase& offer) const {
  using Item = SCRShopMagazine::eTypeShopBuy;
  const auto find = [&offer](Item kind) {
    return FindBy(offer.TypeAndValue, &SCRShopMagazine::ValuesShop::type, kind);
  };
  const auto write = [&find](Ref<UiText> label, Item kind, const char* sign) {
    if (const auto item = find(kind)) label->text = sign + std::to_string(item->value);
  };
  write(MoneyTxt, Item::Coins, "+");
  write(PremTxt, Item::Prem, "+");
  write(FuelTxt, Item::Fuel, "+");
  write(BluePrintArmor, Item::BluePrintArmor, "");
  write(BluePrintDamage, Item::BluePrintRocket, "");
  write(BluePrintEngine, Item::BluePrintEngine, "");
  write(BluePrintFuel, Item::BluePrintFuel, "");
  write(BluePrintCar, Item::BlueCar5, "");

  const bool isEndless = find(Item::Fuel) && find(Item::Fuel)->value == ShopGoods::kEndlessFuel;
  SetShown(infinutyFuel, isEndless);
  // This must follow the writes above, which have put the sign and the raw marker value, "+-1",
  // into the label.
  if (isEndless) FuelTxt->text = "+";
}

void GUIShopMegapack::Init(const std::vector<SCRShopMagazine::PurchasesBase>& value) {
  node->SetActive(true);
  for (size_t pack = 0; pack < value.size(); ++pack) megapacks.at(pack)->Show(value[pack]);
  // Run at once, so that the page does not wait for the next frame to show the right cards.
  OnFrame();
}

void GUIShopMegapack::Highlight(int pack) const {
  for (int i = 0; i < std::ssize(megapacks); ++i) megapacks[i]->SelectedmegaPack->SetActive(i == pack);
}

void GUIShopMegapack::OnFrame() {
  const std::vector<int> onOffer = ConfigLoader::ShowMegapacksLevels()->GetShowMegapack();
  for (int pack = 0; pack < std::ssize(megapacks); ++pack)
    SetShown(megapacks[pack], std::ranges::count(onOffer, pack) > 0);
  nothingOnOffer->SetActive(
      std::ranges::none_of(megapacks, [](const auto& card) { return card->node->IsActive(); }));
}

}  // namespace karvoss
