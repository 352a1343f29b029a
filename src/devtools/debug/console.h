#pragma once

#include <string>

#include "platform/scene/component.h"

namespace karvoss {
class UiText;
}

namespace karvoss::Norvane::DebugModule {

// The window that shows the log. Its text is as wide as the screen and grows upwards.
class Console : public Component {
 public:
  Ref<UiText> text;

  void Toggle() { node->SetActive(!node->IsActive()); }
  void AddText(const std::string& addText);
  void ClearText();

  void OnStart() override { node->KeepAcrossScenes(); }

 private:
  float fixedSizeX();
  void UpdateSize();

  float _fixedSizeX = 0;  // Layout units.

  KV_FIELDS(Console, Component, text, Toggle, ClearText);
};

}  // namespace karvoss::Norvane::DebugModule
