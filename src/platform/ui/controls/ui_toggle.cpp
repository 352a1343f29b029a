/*
 * Keeps the on state and its marks in step, and switches off the rest of a group.
 */
#include "platform/ui/controls/ui_toggle.h"

namespace karvoss {

KV_REGISTER(UiToggle);

void UiToggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnQuietly(on);
  if (on && group) {
    for (const Ref<UiToggle>& other : group->GetAllInChildren<UiToggle>(Hidden::Include)) {
      // Switching off skips this loop, so the calls go no deeper.
      if (other != this && other->group == group) other->SetOn(false);
    }
  }
  onChanged(on);
}

void UiToggle::SetOnQuietly(bool on) {
  on_ = on;
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

void UiToggle::Click() {
  SetOn(!on_ || group);
  UiButton::Click();
}

}  // namespace karvoss
