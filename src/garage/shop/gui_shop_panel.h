#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIPurchaseSuccesful;
class UiButton;
class UiText;

// The kinds of goods that the whole game speaks of. As a component it is a small shop of its own, priced by
// the price table's packs, which no screen uses: see unwired/gui_shop_panel.cpp.
class GUIShopPanel : public Component {
 public:
  // A page of the shop, and the kind of goods on one of the top bar's counters.
  KV_NESTED_ENUM(eTypePanel, Coins, Premium, Fuel, BlDamege, BlArror, BlEngine, BlFuel, Blueprints,
                 CarsBluePrints, None);

  // One page; its lists run by offer.
  struct PanelType {
    Ref<Node> go;
    std::vector<Ref<UiText>> priceCount, getCount, Value;
    std::vector<Ref<UiButton>> buyButton;
    std::vector<Ref<Node>> Selected;
    KV_RECORD(PanelType, go, priceCount, getCount, buyButton, Selected, Value);
  };

  // An amount that flies into or out of a counter, after the save has been changed.
  struct UpAnimation {
    eTypePanel type = eTypePanel::None;
    int count = 0;
  };

  // How many of one kind of blueprint to buy.
  struct ButtonsIncDec {
    int count = 1;
    Ref<UiButton> plus, minus;
    KV_RECORD(ButtonsIncDec, plus, minus);
  };

  // With all that was bought since the panel was opened.
  Event<const std::vector<UpAnimation>&> AnimationPlayDelegate;
  Event<> SomethingBought;
  Event<> onClose;
  Event<> noMoney;  // Premium money is short, and there is no top bar.

  // `typeBluePrint` is the key or reward kind of the stat to highlight.
  void SetPanel(eTypePanel panel, std::string_view typeBluePrint = "");
  // Also enters and leaves the game state Shop, except during a mission's briefing.
  void SetActive(bool active);
  void CloseWindowsShop();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  const PanelType& Page(eTypePanel page) const;
  int Quantity(eTypePanel page, int index) const;
  int Cost(eTypePanel page, int index) const;
  void UpdateSettings() const;
  void IncreaseValue(int value, int index);
  void ResetQuantities();
  void ShowBlueprintsHeld() const;
  void Bought(eTypePanel type, int index);
  // Returns the amount.
  int Grant(eTypePanel type, int index);
  Routine UpBuyBluePrint(Ref<Animator> animation);
  Routine CloseWindow();

  PanelType coins, prems, fuel, blueprints;
  // Both for each blueprint button.
  std::vector<ButtonsIncDec> decs;
  std::vector<Ref<Animator>> ArrAnimationBuyBP;
  Ref<UiButton> closeButton, closeButtonTab;
  Ref<UiText> TimeFuelRefill;
  Ref<GUIPurchaseSuccesful> succesfullWindow;
  Ref<Animator> animatorClose;  // Takes the trigger "Close"; when empty, the one on its own node does.

  std::vector<UpAnimation> _upList;
  RoutineHandle closing_;

  KV_FIELDS(GUIShopPanel, Component, coins, prems, fuel, blueprints, decs, ArrAnimationBuyBP, closeButton,
            closeButtonTab, TimeFuelRefill, succesfullWindow, animatorClose);
};

}  // namespace karvoss
