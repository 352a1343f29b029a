#pragma once

#include "garage/cars.h"
#include "garage/widgets/showing.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;
class UiGroup;
class UiText;

// The offer of a stat's next level, with the ways to whatever is short.
class GUIGarageBuyPanelNew : public Component {
 public:
  // One of the things that the level costs.
  struct Cost {
    void Show(std::string text, bool isShort, Color shortColor) const;

    Ref<UiButton> buy;  // The whole line; it leads to the shop while the thing is short.
    Ref<UiText> price;
    Color color = kWhite;
    std::vector<Ref<Node>> shortage;  // Shown while it is short.

    KV_RECORD(Cost, buy, price, color, shortage);
  };

  // With the blueprints needed and owned, the price, the stat's key and the currency's name.
  Event<int, int, int, std::string, std::string> OnBuy;
  Event<> onClose;

  void SetBuyWindow(const std::string& name, int countParts, const StepPrice& price, float needTime,
                    int currentMoney);
  bool Active() const { return node->IsActive(); }
  void Close() { node->SetActive(false); }

  // Whether the next win of some open mission gives that kind of reward.
  static bool IsFindBluePrintInReward(std::string_view find);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpgrade() const;
  void OpenShop(SCRShopMagazine::eTypeShopBuy type) const;
  void FindParts() const;

  Ref<UiText> _level;  // The stat's name.
  Ref<UiText> _timer;
  std::vector<BluePrintIco> _iconParts;
  Cost _coins;
  Cost _prem;
  Cost _parts;
  Color _noColor = kWhite;
  Ref<UiButton> _findBluePrint;
  Ref<UiButton> _buyUpgrade;
  Ref<Animator> _animationUpgrade;
  Ref<UiGroup> _alpha;
  // Without these the panel cannot be dismissed, not even by the back key, as a tutorial needs it.
  Ref<UiButton> _closeBtn;
  Ref<UiButton> _closeTapBtn;

  Found<const CarStat> stat_;
  StepPrice price_;
  int _currentParts = 0;

  KV_FIELDS(GUIGarageBuyPanelNew, Component, _level, _timer, _iconParts, _coins, _prem, _parts, _noColor,
            _findBluePrint, _buyUpgrade, _animationUpgrade, _alpha, _closeBtn, _closeTapBtn);
};

// Leaves the garage for the map, which then shows the missions that give the stat's blueprints.
void ShowMissionsWithBlueprints(const CarStat& stat);

}  // namespace karvoss
