#pragma once

#include "garage/shop/gui_shop_panel.h"
#include "garage/shop/scr_shop_magazine.h"

namespace karvoss {

// What the shop's goods do to the save, and which of them are of use to the player now.
class ShopGoods {
 public:
  using Item = SCRShopMagazine::eTypeShopBuy;
  using Offer = SCRShopMagazine::PurchasesBase;

  // The best offer caps no car blueprints, and gives neither doubled coins nor a car.
  enum class Source { Card, BestOffer };

  static constexpr int kEndlessFuel = -1;
  static constexpr const char* kPlace = "Shop Panel Window";

  // Returns the amounts that are to fly into the top bar.
  static std::vector<GUIShopPanel::UpAnimation> Grant(const Offer& offer, Source source);

  // False for something lasting that the player has already.
  static bool IsOfUse(const Offer& offer);
  // Whether the offer at that position of the car-blueprint tab still applies.
  static bool IsCarOpen(int position);
  // Takes the player to the garage when some car has all its blueprints.
  static void CheckGarage();

  static Item BlueprintItemOf(int car);
  static const Offer& Megapack(int pack);
};

}  // namespace karvoss
