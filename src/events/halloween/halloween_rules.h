#pragma once

namespace karvoss {

// When halloween can be played. The season is the same for everybody; each player's own play period begins
// when they first look at the event. Both go by UTC dates, while the event's days turn at local midnight.
class HalloweenRules {
 public:
  static bool IsSeasonRunning();
  static bool IsOpen();
  static bool HasEnded();
  // Whole days of the play period.
  static int DaysLeft();

  // Open today and not yet won.
  static bool IsMissionWaiting(int id);
  static bool HasMissionWaiting();

  // Begins the play period, unless it has begun.
  static void Begin();
};

}  // namespace karvoss
