#pragma once

#include "garage/cars.h"
#include "garage/widgets/showing.h"
#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class Texture;
class UiButton;
class UiImage;
class UiText;

// A buy panel with a picture of the part and a single button, whose caption says what is short. A tutorial
// may use it in place of GUIGarageBuyPanelNew; data/samples has one.
class GUIGarageBuyPanel : public Component {
 public:
  static constexpr int kCoinIcon = 0;
  static constexpr int kGemIcon = 1;
  static constexpr int kBlueprintIcon = 2;

  // With the blueprints needed and owned, the price, the stat's key and the currency's name.
  Event<int, int, int, std::string, std::string> OnBuy;
  Event<> onClose;

  void SetBuyWindow(const std::string& name, int countBlueprints, const StepPrice& price, float needTime,
                    int curMoney, Asset<Texture> texture);
  void Close() { node->SetActive(false); }
  // The button's icons: the coin for 0, else the gem, and the pictures and names of the stat's blueprints.
  void SetIco(int index, const std::string& name) const;

  // Whether some open mission has such a reward still to give.
  static bool IsFindBluePrintInReward(std::string_view find);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCosts(bool lacksMoney, bool lacksBlueprints) const;
  void ShowButton(bool lacksMoney, bool lacksBlueprints) const;
  void Bought() const;
  void FindBlueprints() const;

  Ref<UiText> _nameText;
  Ref<UiText> _timeText;
  Ref<UiImage> _texture;
  Ref<UiText> _countBlueprints;
  std::vector<BluePrintIco> bluePrintButtonIcons;
  Ref<Node> CoinsParent;
  Ref<UiText> _priceCoinsUp;
  Ref<Node> GoldParent;
  Ref<UiText> _priceGoldUp;

  // On the button: the price or one of three captions, and an icon.
  Ref<UiText> _price;
  Ref<Node> BuyCoins;
  Ref<Node> BuyPrem;
  Ref<Node> BuyBluePrint;
  Ref<Node> coinObj;
  Ref<Node> goldObj;
  std::vector<BluePrintIco> bluePrintIcoBuy;
  std::vector<BluePrintIco> bluePrintBuyName;

  Ref<UiButton> buyButton;
  Ref<UiButton> closeButton;
  Ref<UiButton> closeBtnTab;
  Ref<UiButton> btnFindBl;
  Color canBuyBluePrint{0, 1, 0, 1};
  Color cantBuyBluePrint{1, 0, 0, 1};
  Color DefaultColor{1, 0.92156863f, 0.015686275f, 1};

  Found<const CarStat> stat_;
  StepPrice price_;
  int _currentBlue = 0;

  KV_FIELDS(GUIGarageBuyPanel, Component, _nameText, _timeText, _texture, _countBlueprints,
            bluePrintButtonIcons, CoinsParent, _priceCoinsUp, GoldParent, _priceGoldUp, _price, BuyCoins,
            BuyPrem, BuyBluePrint, coinObj, goldObj, bluePrintIcoBuy, buyButton, closeButton, closeBtnTab,
            btnFindBl, canBuyBluePrint, cantBuyBluePrint, DefaultColor, bluePrintBuyName);
};

}  // namespace karvoss
