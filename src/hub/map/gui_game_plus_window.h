#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// Explains game plus and, once it is earned, switches between it and the main campaign.
class GUIGamePlusWindow : public Component {
 public:
  void Show();
  void ClickChangeMission();
  void Close() { node->SetActive(false); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<UiButton> _btn;
  Ref<UiButton> _btnClose;
  Ref<UiButton> _closeTint;
  Ref<Node> _btnStart;  // Shown with the switch.

  KV_FIELDS(GUIGamePlusWindow, Component, _btn, _btnClose, _closeTint, _btnStart);
};

// The button that leads to that switch.
class GUIGameController : public Component {
 public:
  void OpenWindow();

  void OnStart() override;
  void OnEnable() override { ShowMode(); }

 private:
  void ShowMode();

  Ref<UiButton> _btn;
  Ref<GUIGamePlusWindow> windowGamePlus;
  Ref<Node> _gamePlusMode;    // Shown while game plus is played.
  Ref<Node> _activeGamePlus;  // Shown while it could be.

  KV_FIELDS(GUIGameController, Component, _btn, windowGamePlus, _gamePlusMode, _activeGamePlus);
};

}  // namespace karvoss
