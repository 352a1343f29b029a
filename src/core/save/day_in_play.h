#pragma once

#include "platform/time/date_time.h"

namespace karvoss {

// The chest, the day missions and the daily tasks each play one local day at a time, and move on only
// forwards.

// The local date is later than the day in play. An earlier date is no new day, or a player could open the
// day's chest again and again by switching between two dates.
bool IsNewDay(DateTime dayInPlay);
// The local date is earlier than the day in play: the clock was set back, or it was ahead when that day
// began. What the day holds then waits for a date after it, however long the clock makes that look.
bool IsClockBehind(DateTime dayInPlay);

}  // namespace karvoss
