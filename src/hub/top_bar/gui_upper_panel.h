#pragma once

#include "garage/shop/gui_shop_panel.h"
#include "garage/shop/scr_shop_magazine.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIAchtungWindow;
class GUIGamePlusWindow;
class GUIShopMagazine;
class UiButton;
class UiImage;
class UiText;

// The strip across the top of the hub and the garage: the title, what the player owns, and the way into the
// shop.
class GUIUpperPanel : public Component {
 public:
  // The screen that the bar serves.
  KV_NESTED_ENUM(eTypePanel, Saloon, Map, Crossmenu, Garage, Shop);

  struct Counter {
    GUIShopPanel::eTypePanel type = GUIShopPanel::eTypePanel::None;
    Ref<UiText> text;
    Ref<Animator> animation;  // Takes the triggers "AddValue" and "MinusValue".

    KV_RECORD(Counter, type, text, animation);
  };

  // The shop page that the next bar opens by itself. While it is set, the hub shows no intro.
  static inline GUIShopPanel::eTypePanel OpenInAwake = GUIShopPanel::eTypePanel::None;
  // A new day has begun, and the warning about the time-limited car has not been shown yet.
  static inline bool ShowDayWarning = false;
  KV_RESETS(OpenInAwake, ShowDayWarning);

  // Empty outside the menus.
  static Ref<GUIUpperPanel> Instance();

  // Whether one of the windows that announce something as the player comes back is still open.
  bool IsShowingIntro() const;

  // Behind the screen fade. With a `needValue`, the offer that covers it is highlighted.
  void OpenWindowShop(GUIShopPanel::eTypePanel pan, int needValue, SCRShopMagazine::eTypeShopBuy typeBuy);
  void SetSpecialOffer();
  void ClickBackShop();
  void ClickBackShopInstantly();
  void CloseShop() { UpdatePanel(); }
  Ref<GUIShopMagazine> ShopPanel() const { return _newShopPanel; }
  // The card to highlight.
  static int IndexBuyProduct(SCRShopMagazine::eTypePurchases typePurchase, int needValue,
                             SCRShopMagazine::eTypeShopBuy typeBuy);

  // Redraws every counter from the save.
  void UpdatePanel();
  // For amounts that were just granted or spent, and are in the save already.
  void _shopPanelAnimationUpPlay(const std::vector<GUIShopPanel::UpAnimation>& granted);
  void _shopPanelAnimationDownPlay(const std::vector<GUIShopPanel::UpAnimation>& spent);

  // Switching to Crossmenu also shows the intro window that is due, if any.
  void ChangeTypePanel(eTypePanel panel);
  void SetGarageView(bool show, bool up);
  bool ButtonsInteractable() const;
  void SetButtonsInteractable(bool interactable);
  void SetActivePlus(bool active);
  void SetSpecialButton(bool shown);
  void SetButtonBluePrint(bool shown);
  // Hides both back buttons.
  void DisableButton();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  eTypePanel typePanel = eTypePanel::Crossmenu;
  eTypePanel lastTypePanel = eTypePanel::Crossmenu;  // Where the shop returns to.
  Ref<GUIShopMagazine> _newShopPanel;
  Ref<UiButton> backButton;
  Ref<UiButton> backShopButton;
  Ref<UiButton> settingsButton;
  Ref<Node> CoinsWindow;  // Says that money is short.

  // The intros; the garage's bar has none.
  Ref<GUIAchtungWindow> achtungWindow;
  Ref<Node> windowIntro;
  Ref<Node> zovorevadIntro;
  Ref<Node> veridirerovIntro;
  Ref<GUIGamePlusWindow> gamePlusWindow;

 private:
  void EnterShop();
  Routine OpenRequestedPage();
  void ClickTab(SCRShopMagazine::eTypePurchases tab);
  void ClickGarage();
  void ActiveSoundEffectShop(bool active) const;
  void ShowIntro() const;
  void RefreshFuelButton();
  void PlayChange(const GUIShopPanel::UpAnimation& amount, bool granted);

  std::vector<Ref<Node>> titles;  // In the order of eTypePanel.
  std::vector<Counter> counters;
  std::vector<Ref<Node>> PlusObjects;  // Coins, premium money, fuel, blueprints.
  Ref<UiImage> _fuelImage;
  Ref<Node> _fuelInfinity;
  Ref<UiButton> _coinsButton;
  Ref<UiButton> _premButton;
  Ref<UiButton> _fuelButton;
  Ref<UiButton> _bluePrintsButton;
  Ref<UiButton> _specialShop;
  Ref<UiButton> _btnGarage;
  Ref<Node> _garageUpgrade;

  bool _blockTutorial = false;
  std::vector<int> shownAmounts_;

  KV_FIELDS(GUIUpperPanel, Component, titles, counters, PlusObjects, _fuelImage, _fuelInfinity, _newShopPanel,
            backButton, backShopButton, settingsButton, _coinsButton, _premButton, _fuelButton,
            _bluePrintsButton, _specialShop, _btnGarage, _garageUpgrade, CoinsWindow, achtungWindow,
            windowIntro, zovorevadIntro, veridirerovIntro, gamePlusWindow);
};

}  // namespace karvoss
