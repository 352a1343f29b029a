#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIShopMagazine;
class UiButton;
class UiText;

// The top bar that hosts the shop within a mission. To open the shop, show `UpperBar` and call the shop's
// SetPanel and DestroyBackClick.
class GUIUpperBarBriefing : public Component {
 public:
  Ref<Node> UpperBar;
  Ref<GUIShopMagazine> shop;
  bool BackTransition = false;  // Closes at once, without the screen fade.

  void BackCkick();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Close();

  Ref<UiButton> back;
  Ref<UiText> coins;
  Ref<UiText> premium;
  Ref<UiText> fuel;
  Ref<Animator> shortfall;  // Takes the trigger "Short" when premium money does not suffice.

  KV_FIELDS(GUIUpperBarBriefing, Component, UpperBar, shop, BackTransition, back, coins, premium, fuel,
            shortfall);
};

}  // namespace karvoss
