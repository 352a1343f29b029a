#pragma once

#include "garage/shop/scr_shop_magazine.h"
#include "garage/shop/shop_goods.h"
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

  // Scrolls the mega-packs or the cards to a position in 0..1.
  void GoToSelectedItem(bool megapack, float value) const;

  // Takes the top bar's way out of the shop off the back key, for hosts that bring their own.
  void DestroyBackClick() const;

  void ClickHadler(int slot);
  void BuyBestOffer();

  // The login button's: signs in, and redraws the tab once the games service has answered.
  void CheckLogin();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Without a connection, the tab shows the window that says so in place of its goods.
  void InitShopProduct(eTypePurchases type, bool noConnection);
  void PlayerStateChange(bool signedIn);
  void ShowMegapacks();
  void ShowOffers() const;
  void ShowOffer(int slot) const;
  void ShowBestOffer(eTypePurchases tab);
  const ShopTypeButton& Tab(eTypePurchases type) const;
  void ShowTab(eTypePurchases type, bool shown) const;
  void DisableFuel() const;
  // Takes the marker off the car-blueprint tab when its last offer has closed, and says whether it did.
  bool UpdateBuyPanel() const;
  Routine CheckOnTouch(bool isMegapack);

  // -1 for the card that shows the fuel tank.
  int OfferOnSlot(int slot) const;
  // When premium money is short, this leads to the ways of getting more instead.
  bool TryCharge(const SCRShopMagazine::PurchasesBase& offer);
  void Deliver(const SCRShopMagazine::PurchasesBase& offer, ShopGoods::Source source) const;

  std::vector<ShopTypeButton> typeButton;
  std::vector<Ref<GUISlotMagazine>> slots;
  Ref<GUISlotMagazine> prototype;
  Ref<GUISlotMagazine> BestOfferWindow;
  Ref<GUIShopMegapack> MegaPack;
  Ref<Node> ShopLayout;
  Ref<UiScrollView> _scrollItems;
  Ref<UiScrollView> _scrollMegapacks;
  Ref<Node> noConnectionWindow;
  Ref<UiButton> loginButton;

  // Both point into the configuration.
  const SCRShopMagazine::PuschasesType* ActiveBuyWindow = nullptr;
  const SCRShopMagazine::PurchasesBase* ActiveBestOfferWindow = nullptr;

  KV_FIELDS(GUIShopMagazine, Component, typeButton, slots, prototype, BestOfferWindow, MegaPack, ShopLayout,
            _scrollItems, _scrollMegapacks, noConnectionWindow, loginButton);
};

}  // namespace karvoss
