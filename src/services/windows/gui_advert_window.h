#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class Animator;
class UiButton;

// The window around adverts: a tint while one loads, and the apology that follows the first interstitial.
class GUIAdvertWindow : public Component {
 public:
  Ref<UiButton> closeBtn, GoToShopBtn;
  Ref<Animator> loadTint;
  Ref<Node> sorryGuys;

  bool Active() const { return node->IsActive(); }
  void SetActive(bool active) { node->SetActive(active); }
  void SetLoadTint();
  // Fades the tint out, then hides the window.
  void DisableTint();
  void SetSorryGuys() { sorryGuys->SetActive(true); }
  void CloseWindow() { node->SetActive(false); }
  void ClickToShop();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine FadeOut();

  BackKeyEntry backEntry_;

  KV_FIELDS(GUIAdvertWindow, Component, closeBtn, GoToShopBtn, loadTint, sorryGuys);
};

}  // namespace karvoss
