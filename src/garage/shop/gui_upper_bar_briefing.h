#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GUIShopMagazine;
class UiButton;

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

 private:
  void Close();

  Ref<UiButton> back;

  KV_FIELDS(GUIUpperBarBriefing, Component, UpperBar, shop, BackTransition, back);
};

}  // namespace karvoss
