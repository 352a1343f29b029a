/*
 * Compares whole dates, so during the day in play itself both answers are false.
 */
#include "core/save/day_in_play.h"

#include "platform/time/clock.h"

namespace karvoss {

bool IsNewDay(DateTime dayInPlay) { return Clock::Today() > dayInPlay.Date(); }

bool IsClockBehind(DateTime dayInPlay) { return Clock::Today() < dayInPlay.Date(); }

}  // namespace karvoss
