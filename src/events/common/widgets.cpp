/*
 * Gives the event and daily windows their shared button wiring, progress bars, durations and
 * dates. The functions keep no state, so windows can call them every frame to refresh what is
 * shown.
 */
#include "events/common/widgets.h"

#include "core/helpers/helpers.h"
#include "core/text/man_localization_manager.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// Each with a "*" for the day of the month, and followed by the year.
const std::array<CodeText, 12> kMonths{
    CodeText("date.january"), CodeText("date.february"), CodeText("date.march"),
    CodeText("date.april"),   CodeText("date.may"),      CodeText("date.june"),
    CodeText("date.july"),    CodeText("date.august"),   CodeText("date.september"),
    CodeText("date.october"), CodeText("date.november"), CodeText("date.december")};

}  // namespace

void OnClick(Ref<UiButton> button, Callback<> action) {
  if (button) button->onClick += std::move(action);
}

void ShowProgress(Ref<UiText> text, Ref<UiImage> bar, int count, int target) {
  text->text = fmt::format("{}/{}", count, target);
  // The casts keep the fraction, 3 of 5 giving 0.6 where whole numbers would give 0; a target of
  // zero would otherwise divide by zero.
  bar->SetFill(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0);
}

std::string Duration(double seconds) {
  return Helpers::TimeToString(static_cast<float>(seconds), true, true);
}

double SecondsToLocalMidnight() {
  const DateTime now = Clock::LocalNow();
  // Date() drops the time of day, so at 23:30 the next midnight is 1800 seconds away.
  return (now.Date().AddDays(1) - now).TotalSeconds();
}

std::string DateInWords(DateTime date) {
  // Months count from 1 and the table from 0, so March, month 3, reads entry 2; the day then
  // replaces the "*" in the translated word.
  const std::string dayAndMonth =
      FillIn(MANLocalizationManager::GetWord(kMonths.at(static_cast<size_t>(date.Month() - 1))), date.Day());
  return fmt::format("{} {}", dayAndMonth, date.Year());
}

void ShowWaitOrClockBehind(Ref<LocalizedText> notice, const std::vector<Ref<Node>>& countdown,
                           std::optional<DateTime> endsOn) {
  // Countdown and notice are set to opposite states on every call, so the display also switches
  // back once endsOn is empty.
  SetAllShown(countdown, !endsOn);
  notice->node->SetActive(endsOn.has_value());
  if (endsOn) notice->FillIn(DateInWords(*endsOn));
}

}  // namespace karvoss
