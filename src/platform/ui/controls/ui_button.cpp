/*
 * Turns a tap on an interactable button into the shared tap event, then runs Click.
 */
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(UiButton);

void UiButton::Click() {
  Invoke(calls);
  onClick();
}

void UiButton::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (!silent) onAnyTapped();
  Click();
}

}  // namespace karvoss
