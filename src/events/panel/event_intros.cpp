// The windows that announce each event once. The top bar shows them by switching their node on.

#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/config/rule_tables.h"
#include "core/save/progress_game.h"
#include "events/common/widgets.h"
#include "hub/logic_cross_menu.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_text.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

// Carries the whole course of an announcement: showing it marks it as seen, and each button hides
// it. A derived class supplies just the saved flag to set and the place that OK leads to.
class EventIntro : public Component {
 public:
  void OnEnable() override {
    // The reference leads straight into the saved progress, so the window counts as seen once it
    // appears, even if the player never presses a button.
    WasOpenedWindow() = true;
    backEntry_.Set({this, &EventIntro::Hide});  // As its close button does.
  }

  // Runs however the node gets switched off, so the back key entry does not outlive the visible
  // window.
  void OnDisable() override { backEntry_.Clear(); }

  void OnStart() override {
    for (const auto& button : {closeButton, tintButton, okButton}) OnClick(button, {this, &EventIntro::Hide});
    // OK is in the list above as well, so one press both hides the window and goes to the event.
    OnClick(okButton, {this, &EventIntro::GoToEvent});
  }

 private:
  virtual bool& WasOpenedWindow() const = 0;
  virtual void GoToEvent() const = 0;
  // Switching the node off is enough, as OnDisable then clears the back key entry.
  void Hide() const { node->SetActive(false); }

  Ref<UiButton> closeButton;
  Ref<UiButton> tintButton;
  Ref<UiButton> okButton;
  BackKeyEntry backEntry_;

  KV_FIELDS(EventIntro, Component, closeButton, tintButton, okButton);
};

// Of an event that lasts a number of days, which its text names.
class TimedEventIntro : public EventIntro {
 public:
  void OnStart() override {
    // Without this call the buttons of a timed window would have no handlers.
    EventIntro::OnStart();
    keyLocalization->FillIn(Days());
  }

 private:
  // Asked once, at start, to fill the number into the text.
  virtual int Days() const = 0;

  Ref<LocalizedText> keyLocalization;
  Ref<UiText> text;

  KV_FIELDS(TimedEventIntro, EventIntro, keyLocalization, text);
};

class GUIHalloweenWindowIntro : public TimedEventIntro {
  bool& WasOpenedWindow() const override { return ProgressCokies::progressGame().halloweenWindowOpened; }
  void GoToEvent() const override { LogicCrossMenu::Instance()->ClickHandlerMapHalloween(); }
  int Days() const override { return ConfigLoader::GameConfig()->DaysHalloweenEvent; }
};

// Takes its days from the event's own table, where the Halloween window reads the general game
// config.
class GUIZovorevadIntro : public TimedEventIntro {
  bool& WasOpenedWindow() const override { return ProgressCokies::progressGame().zovorevadWindowOpened; }
  void GoToEvent() const override { LogicCrossMenu::Instance()->ClickHandlerZovorevadEvent(); }
  int Days() const override { return SCRZovorevadEventConfig::Instance()->countEventPlayDay; }
};

// The tournament's.
class GUIVeridirerovIntro : public EventIntro {
  bool& WasOpenedWindow() const override { return ProgressCokies::progressGame().VeridirerovOpened; }
  void GoToEvent() const override { LogicCrossMenu::Instance()->ClickHandleVeridirerovEvent(); }
};

KV_REGISTER(EventIntro, TimedEventIntro, GUIHalloweenWindowIntro, GUIZovorevadIntro, GUIVeridirerovIntro);

}  // namespace karvoss
