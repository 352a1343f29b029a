#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// Says that premium money is short, and offers the way to the shop. The animator on its node takes the
// trigger "Close".
class GUINotCoinsWindow : public Component {
 public:
  void CloseWindow() { Dismiss(false); }
  void ClickHandlerOKAccept();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Dismiss(bool shop);
  Routine HideWhenClosed(bool shop);

  Ref<UiButton> _btnaccept;
  Ref<UiButton> _btnclose;
  Ref<UiButton> _btncloseTab;

  RoutineHandle closing_;

  KV_FIELDS(GUINotCoinsWindow, Component, _btnaccept, _btnclose, _btncloseTab, ClickHandlerOKAccept);
};

}  // namespace karvoss
