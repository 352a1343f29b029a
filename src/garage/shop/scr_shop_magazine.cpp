/*
 * Finds offer groups by type and picks the offer of the day from the group BestOffer, going by the
 * kind of each offer's first item.
 */
#include "garage/shop/scr_shop_magazine.h"

#include "core/helpers/find.h"

namespace karvoss {
namespace {

using Tab = SCRShopMagazine::eTypePurchases;
using Item = SCRShopMagazine::eTypeShopBuy;

std::optional<Tab> CategoryOf(Item item) {
  switch (item) {
    case Item::Coins: return Tab::Coins;
    case Item::Prem: return Tab::Prem;
    case Item::Fuel: return Tab::Fuel;
    case Item::BluePrintRocket:
    case Item::BluePrintArmor:
    case Item::BluePrintEngine:
    case Item::BluePrintFuel: return Tab::BluePrint;
    // No category equals an empty result, so an offer led by such goods is never picked.
    default: return std::nullopt;
  }
}

}  // namespace

const SCRShopMagazine::PuschasesType* SCRShopMagazine::Group(eTypePurchases type) const {
  return FindBy(values, &PuschasesType::typeBuy, type);
}

const SCRShopMagazine::PurchasesBase* SCRShopMagazine::GetBestOffer(int day, eTypePurchases type) const {
  const PuschasesType* group = Group(Tab::BestOffer);
  if (!group) return nullptr;
  std::vector<const PurchasesBase*> candidates;
  for (const PurchasesBase& offer : group->values) {
    if (CategoryOf(offer.TypeAndValue.at(0).type) == type) candidates.push_back(&offer);
  }
  // The candidates take turns in configuration order: with 3 of them, day 7 gives 7 % 3 = 1, the
  // second. `day` must not be negative, as the division is unsigned.
  return candidates.empty() ? nullptr : candidates[day % candidates.size()];
}

}  // namespace karvoss
