#pragma once

namespace karvoss {

// When Zovorevad can be played: for a number of local calendar days from the player's first look at it, with
// a few missions on each. A full set of wins moves on to the next set on the next day.
class ZovorevadRules {
 public:
  static bool IsOpen();
  static bool HasEnded();
  // Today included.
  static int DaysLeft();
  // Fewer than a full set near the end.
  static int MissionsToday();

  // Begins the event; false when it had begun already.
  static bool Begin();
  // Sets up today's missions, if the date has changed since they were last set up.
  static void CheckInitialization();

  // The event's car could start an upgrade now.
  static bool CarHasUpgrade();
};

}  // namespace karvoss
