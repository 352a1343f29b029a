// Small things that the windows of the events and the daily systems all do.
#pragma once

#include <optional>
#include <string>

#include "mission_ui/common/widgets.h"
#include "platform/scene/templates.h"
#include "platform/time/date_time.h"

namespace karvoss {

class LocalizedText;
class UiButton;
class UiImage;
class UiText;

// A button that the content leaves out is skipped.
void OnClick(Ref<UiButton> button, Callback<> action);

// A shown copy of a list's prototype, at the end of that list.
template <class Row>
Ref<Row> CopyRow(Ref<Row> prototype, std::string name) {
  const Ref<Row> row = Instantiate(prototype, prototype->node->Parent());
  row->node->name = std::move(name);
  row->node->SetActive(true);
  return row;
}

// "3/5" and a bar filled to match; empty when there is nothing to reach.
void ShowProgress(Ref<UiText> text, Ref<UiImage> bar, int count, int target);

// In words, such as "2 Hours 5 Minutes".
std::string Duration(double seconds);
double SecondsToLocalMidnight();
// "11 March 2027".
std::string DateInWords(DateTime date);
// The countdown, or in its place the notice of a clock behind the day in play, with the day on which the wait
// ends. Counted from a clock that is out, such a wait would run for as long as the clock is.
void ShowWaitOrClockBehind(Ref<LocalizedText> notice, const std::vector<Ref<Node>>& countdown,
                           std::optional<DateTime> endsOn);

}  // namespace karvoss
