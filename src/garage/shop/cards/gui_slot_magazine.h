#pragma once

#include "garage/shop/scr_shop_magazine.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

// A card of the shop: an offer, the best offer of the day, or the state of the fuel tank.
class GUISlotMagazine : public Component {
 public:
  using eTypePurchases = SCRShopMagazine::eTypePurchases;
  using Offer = SCRShopMagazine::PurchasesBase;

  struct ObjectStruct {
    Ref<Node> go;
    eTypePurchases type = eTypePurchases::Coins;

    KV_RECORD(ObjectStruct, go, type);
  };

  struct ObjectIcoStruct {
    Ref<Node> go;
    SCRShopMagazine::eTypeShopBuy type = SCRShopMagazine::eTypeShopBuy::Coins;
    Ref<UiText> value;

    KV_RECORD(ObjectIcoStruct, go, type, value);
  };

  Ref<UiButton> buyProduct;
  Ref<Node> effect;    // Of a purchase; it plays whenever it is shown.
  Ref<Node> Selector;  // The highlight.

  // `index` is the offer's position in its group, and picks the picture.
  void InitCard(eTypePurchases type, const Offer& configValue, int index);
  void InitBestOffer(eTypePurchases type, const Offer& configValue);
  void InitFuel();

  void OnFrame() override;

 private:
  // The look of a group with no item on it. A `picture` of -1 is none; one beyond the group's last is the
  // last.
  void Clear(eTypePurchases type, int picture);
  void ShowOffer(eTypePurchases type, const Offer& offer, int picture);
  void ShowItem(const SCRShopMagazine::ValuesShop& item, eTypePurchases type) const;
  void SetBuyable(bool buyable) const;
  void RefreshFuel() const;
  void RefreshDoubleCoins();

  std::vector<ObjectStruct> SlotCard;            // Pictures; a group may have several.
  std::vector<ObjectStruct> SlotCardOfferArrea;  // One background for each group.
  std::vector<ObjectIcoStruct> SlotTypeCard;     // A kind that has none here shows no amount.
  Ref<Animator> buttonAnimator;
  Ref<UiGroup> buttonCanvasGroup;
  Ref<UiText> PriceTxt;

  Ref<Node> timerMulti;
  Ref<UiText> timerDoubleCoins;

  Ref<Node> ParentFuelGo;
  Ref<UiImage> pbrfuel;  // The next unit's progress.
  Ref<UiText> timerFuel;
  Ref<Node> FullFuel;
  Ref<Node> InfinityFuel;
  Ref<Animator> _animatorFuel;  // Runs while the tank refills.

  bool isMyFuel = false;
  bool _isMultiCoins = false;  // It offers doubled coins, and they are doubled now.
  int startMultiTime = 0;      // Hours.

  KV_FIELDS(GUISlotMagazine, Component, buyProduct, effect, Selector, SlotCard, SlotCardOfferArrea,
            SlotTypeCard, buttonAnimator, buttonCanvasGroup, PriceTxt, timerMulti, timerDoubleCoins,
            ParentFuelGo, pbrfuel, timerFuel, FullFuel, InfinityFuel, _animatorFuel);
};

}  // namespace karvoss
