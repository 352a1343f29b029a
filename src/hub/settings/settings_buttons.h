// The small companions of the settings screen.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// Asks before the whole save is reset.
class GUIResetProgress : public Component {
 public:
  void OnCreate() override;

  // True after a reset, false when the player backed out.
  Event<bool> IsReset;

 private:
  void ClickHandlerYesReset();
  void ClickHandlerNoReset();

  Ref<UiButton> YesReset;
  Ref<UiButton> NoReset;

  KV_FIELDS(GUIResetProgress, Component, YesReset, NoReset);
};

class GUIButtonLanguage : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  std::string language;  // Its code.
  Ref<Node> chosenMark;

  KV_FIELDS(GUIButtonLanguage, Component, language, chosenMark);
};

// Puts the advertising consent question again.
class GUIGdprButton : public Component {
 public:
  void OnStart() override;

 private:
  Ref<UiButton> mainButton;

  KV_FIELDS(GUIGdprButton, Component, mainButton);
};

}  // namespace karvoss
