// Widgets that work through the bindings of a scene alone. No scene of the game holds them.
#pragma once

#include "core/remote/kv_prices.h"
#include "garage/shop/gui_shop_panel.h"
#include "platform/ui/pointer/pointer_handlers.h"

namespace karvoss {

class UiText;

// Reports presses and releases of a node named "btn_turbo" or "btn_brake".
class ButtonEvents : public Component, public PressHandler {
 public:
  Event<const std::string&, bool> NewUp;  // "Turbo" or "Brake", and whether it went down.

  void OnPointerDown(const PointerEvent&) override { Report(true); }
  void OnPointerUp(const PointerEvent&) override { Report(false); }

 private:
  void Report(bool down) const;
};

// Writes the last reports of some ButtonEvents into a label, so that a sample shows what they heard.
class ButtonEventsLabel : public Component {
 public:
  void OnStart() override;

 private:
  void Heard(const std::string& message, bool down);

  std::vector<Ref<ButtonEvents>> sources;
  Ref<UiText> label;
  std::vector<std::string> heard_;

  KV_FIELDS(ButtonEventsLabel, Component, sources, label);
};

// A page of coin packs within the display.
class GUIShopInGame : public Component {
 public:
  void Init() { coins.go->SetActive(true); }
  void OnClose() { coins.go->SetActive(false); }
  static auto GetItems() { return KVPrices::GetBundleByKey("coins_pack"); }

  void OnStart() override;

 private:
  Ref<UiButton> closeBtn, closeBtnTab;  // Either may be absent.
  GUIShopPanel::PanelType coins;

  KV_FIELDS(GUIShopInGame, Component, closeBtn, closeBtnTab, coins, Init, OnClose);
};

}  // namespace karvoss
