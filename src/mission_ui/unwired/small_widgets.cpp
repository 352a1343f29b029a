/*
 * Reports two named buttons' presses as events, logs them in a label and closes a coin page. The
 * label subscribes to its sources in OnStart, so presses before that go unlogged.
 */
#include "mission_ui/unwired/small_widgets.h"

#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(ButtonEvents, ButtonEventsLabel, GUIShopInGame);

void ButtonEvents::Report(bool down) const {
  if (node->name == "btn_turbo") NewUp("Turbo", down);
  if (node->name == "btn_brake") NewUp("Brake", down);
}

void ButtonEventsLabel::OnStart() {
  for (const Ref<ButtonEvents>& source : sources) source->NewUp += {this, &ButtonEventsLabel::Heard};
}

void ButtonEventsLabel::Heard(const std::string& message, bool down) {
  constexpr size_t kShown = 4;
  heard_.push_back(fmt::format("{} {}", message, down ? "down" : "up"));
  // Dropping the oldest after an addition keeps at most four reports, such as "Turbo down, Turbo
  // up".
  if (heard_.size() > kShown) heard_.erase(heard_.begin());
  label->text = Join(heard_, ", ");
}

void GUIShopInGame::OnStart() {
  for (const Ref<UiButton>& button : {closeBtn, closeBtnTab}) {
    if (button) button->onClick += {this, &GUIShopInGame::OnClose};
  }
}

}  // namespace karvoss
