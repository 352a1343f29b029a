#include "mission_ui/unwired/small_widgets.h"

#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(ButtonEvents, GUIShopInGame);

void ButtonEvents::Report(bool down) const {
  if (node->name == "btn_turbo") NewUp("Turbo", down);
  if (node->name == "btn_brake") NewUp("Brake", down);
}

void GUIShopInGame::OnStart() {
  for (const Ref<UiButton>& button : {closeBtn, closeBtnTab}) {
    if (button) button->onClick += {this, &GUIShopInGame::OnClose};
  }
}

}  // namespace karvoss
