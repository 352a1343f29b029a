#pragma once

#include "platform/reflect/fields.h"

namespace karvoss {

// The shop's offers.
struct SCRShopMagazine {
  // BestOffer is no tab; it holds the candidates for the offer of the day.
  KV_NESTED_ENUM(eTypePurchases, Coins, Prem, Fuel, BluePrint, MegaPack, CarsBluePrints, BestOffer);
  KV_NESTED_ENUM(eTypeShopBuy, Coins, Prem, Fuel, BluePrintRocket, BluePrintArmor, BluePrintEngine,
                 BluePrintFuel, BlueCar2, BlueCar3, BlueCar4, BlueCar5, MultipleCoins, SkipAds, DizeDedev,
                 BluePrintCar11, BossEventCar, Vazuduve);

  struct ValuesShop {
    eTypeShopBuy type = eTypeShopBuy::Coins;
    int value = 0;          // For Fuel, -1 is endless fuel.
    int days = 0;           // How long MultipleCoins lasts.
    int indexShowProp = 0;  // The best-offer card's picture.
    KV_RECORD(ValuesShop, type, value, days, indexShowProp);
  };

  struct PurchasesBase {
    std::vector<ValuesShop> TypeAndValue;
    int Price = 0;  // Premium money.
    // For mega-packs.
    float AddDate = 0;  // Hours on offer; -1 is for ever.
    bool isTime = false;
    bool isValue = false;
    bool isInfinity = false;
    int startValue = 0;
    KV_RECORD(PurchasesBase, TypeAndValue, Price, AddDate, isTime, isValue, isInfinity, startValue);
  };

  struct PuschasesType {
    eTypePurchases typeBuy = eTypePurchases::Coins;
    std::vector<PurchasesBase> values;
    KV_RECORD(PuschasesType, typeBuy, values);
  };

  std::vector<PuschasesType> values;
  KV_RECORD(SCRShopMagazine, values);

  // Null when there is none.
  const PuschasesType* Group(eTypePurchases type) const;
  // The offer of the day `day` for a category of goods, or null.
  const PurchasesBase* GetBestOffer(int day, eTypePurchases type) const;
};

}  // namespace karvoss
