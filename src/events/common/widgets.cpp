#include "events/common/widgets.h"

#include "core/helpers/helpers.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

void OnClick(Ref<UiButton> button, Callback<> action) {
  if (button) button->onClick += std::move(action);
}

void ShowProgress(Ref<UiText> text, Ref<UiImage> bar, int count, int target) {
  text->text = fmt::format("{}/{}", count, target);
  bar->SetFill(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0);
}

std::string Duration(double seconds) {
  return Helpers::TimeToString(static_cast<float>(seconds), true, true);
}

double SecondsToLocalMidnight() {
  const DateTime now = Clock::LocalNow();
  return (now.Date().AddDays(1) - now).TotalSeconds();
}

}  // namespace karvoss
