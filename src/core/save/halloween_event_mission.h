#pragma once

#include "core/save/levels.h"
#include "platform/time/date_time.h"

namespace karvoss {

// The halloween event, whose missions are played anew on each of its days.
struct ProgressCokies::HalloweenEventMission {
  struct HalloweenEventItem {
    int idMission = 0;
    bool isOpen = false;
    bool complete = false;
    bool startEvent = false;
    KV_RECORD(HalloweenEventItem, idMission, isOpen, complete, startEvent);
  };

  // Makes the record when it is missing.
  Saved<HalloweenEventItem> GetMission(int idMission);
  int CountEventWin();
  // Also keeps `completeDay` up to date.
  bool MissionComplete();
  // Rolls over to a new day; the old one counts if it was completed.
  void Refresh();
  // Books a win.
  void OpenNextLevel(int id);

  Levels halloweenLevel;  // Part of the stored layout only.
  std::vector<std::shared_ptr<HalloweenEventItem>> missionHelloween;
  DateTime dataStartEvent;  // A UTC date.
  int playDayEvent = 0;     // Days completed.
  bool completeDay = false;
  bool playeStartEvent = false;

  KV_RECORD(HalloweenEventMission, halloweenLevel, missionHelloween, dataStartEvent, playDayEvent,
            completeDay, playeStartEvent);
};

}  // namespace karvoss
