#pragma once

#include "platform/time/date_time.h"

namespace karvoss {

// The one source of calendar time: the device's clock, or a simulated one for tests and playthroughs.
// Like a real clock, the simulated one is not affected by a restart of the game.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  // The local calendar date.
  static DateTime Today() { return LocalNow().Date(); }
  static DateTime ToLocal(DateTime utc) { return utc + ZoneOffset(utc); }
  static DateTime ToUtc(DateTime local);
  // How far local time is ahead of UTC at that moment.
  static TimeSpan ZoneOffset(DateTime utc);

  // From here on the clock shows `utc`, plus the real time of the frames that follow.
  static void Simulate(DateTime utc, TimeSpan zoneOffset = {});
  static void UseDevice();
  static bool IsSimulated();
  // Moves the simulated clock forwards or back. The device's clock is left alone.
  static void Advance(TimeSpan span);
};

}  // namespace karvoss
