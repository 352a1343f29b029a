#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// A message, shown by switching its node on and closed by any of its buttons or the back key.
class GUINotificationWindow : public Component {
 public:
  void OnClose() { node->SetActive(false); }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  // Each may be absent.
  Ref<UiButton> okButton;
  Ref<UiButton> closeButton;
  Ref<UiButton> closeButtonTab;

  KV_FIELDS(GUINotificationWindow, Component, okButton, closeButton, closeButtonTab, OnClose);
};

}  // namespace karvoss
