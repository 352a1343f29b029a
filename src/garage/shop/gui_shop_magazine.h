#pragma once

#include "garage/shop/scr_shop_magazine.h"
#include "platform/scene/component.h"

namespace karvoss {

class GUIShopMegapack;
class GUISlotMagazine;
class UiButton;
class UiScrollView;

// The shop screen, which trades premium money for everything else. Tab i shows the offer group i.
class GUIShopMagazine : public Component {
 public:
  using eTypePurchases = SCRShopMagazine::eTypePurchases;

  struct ShopTypeButton {
    eTypePurchases typePanel = eTypePurchases::Coins;
    Ref<UiButton> btnType;
    Ref<Node> ArrowClick;  // This and the next show on the selected tab alone.
    Ref<Node> NameItems;
    Ref<Node> IcoMegaPack;  // The tab's marker.

    KV_RECORD(ShopTypeButton, typePanel, btnType, ArrowClick, NameItems, IcoMegaPack);
  };

  Event<> noMoney;  // Premium money is short, and there is no top bar.
  Event<> OnBuyProduct;
  Event<> OnClose;

  bool Active() const;
  void SetActive(bool active);
  void CloseShop() { SetActive(false); }

  // Both show the screen if it is hidden.
  void SetPanel(eTypePurchases type) { SetTypePanel(static_cast<int>(type)); }
  void SetTypePanel(int index);

  // Highlights a card until the next touch; -1 highlights none.
  void SetIndexCards(int index);
  void SetIndexMegaCards(int index);

  // Takes the top bar's way out of the shop off the back key, for hosts that bring their own.
  void DestroyBackClick();

  void ClickHadler(int index);
  void BuyBestOffer();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitShopProduct(eTypePurchases type);
  void ShowMegapacks();
  void ShowOffers();
  void ShowBestOffer(eTypePurchases tab);
  const ShopTypeButton& Tab(eTypePurchases type) const;
  void DisableFuel();
  bool UpdateBuyPanel();
  Routine CheckOnTouch(bool isMegapack);

  bool Affords(const SCRShopMagazine::PurchasesBase& offer);
  void Charge(const SCRShopMagazine::PurchasesBase& offer) const;

  std::vector<ShopTypeButton> typeButton;
  std::vector<Ref<GUISlotMagazine>> slots;
  Ref<GUISlotMagazine> prototype;
  Ref<GUISlotMagazine> BestOfferWindow;
  Ref<GUIShopMegapack> MegaPack;
  Ref<Node> ShopLayout;
  Ref<UiScrollView> _scrollItems;
  Ref<UiScrollView> _scrollMegapacks;

  // Both point into the configuration.
  const SCRShopMagazine::PuschasesType* ActiveBuyWindow = nullptr;
  const SCRShopMagazine::PurchasesBase* ActiveBestOfferWindow = nullptr;

  KV_FIELDS(GUIShopMagazine, Component, typeButton, slots, prototype, BestOfferWindow, MegaPack, ShopLayout,
            _scrollItems, _scrollMegapacks);
};

}  // namespace karvoss
