#pragma once

#include "platform/scene/component.h"

// Small components that show the state of a car among the shop's cards.
namespace karvoss {

class UiText;

// A car's blueprints, as owned over needed.
class GUIShopItemBluePrint : public Component {
 public:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;

 private:
  int _indexBluePrint = 0;  // The car index.
  Ref<UiText> _counter;

  KV_FIELDS(GUIShopItemBluePrint, Component, _indexBluePrint, _counter);
};

// Hides its node once the time-limited car is owned.
class GUIDizeDedevPack : public Component {
 public:
  void OnEnable() override;
};

// Hides its node until the time-limited car's blueprints have gone off sale.
class DizeDedevObjectTime : public Component {
 public:
  void OnStart() override;
};

}  // namespace karvoss
