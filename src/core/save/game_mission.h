#pragma once

#include "core/config/day_mission_tables.h"
#include "core/save/progress_cokies.h"
#include "platform/time/date_time.h"

namespace karvoss {

// Today's day missions and the daily chest.
struct ProgressCokies::GameMission {
  struct GameMissionItem {
    int indexMission = 0;
    SCRDailyMission::eTypeTask typeMission{};
    int CountComplited = 0;  // Stages already rewarded.
    bool isComplete = false;
    int MyValues = 0;  // The progress.
    KV_RECORD(GameMissionItem, indexMission, typeMission, CountComplited, isComplete, MyValues);
  };

  // Both make the record when it is missing.
  Saved<GameMissionItem> GetMission(int index);
  Saved<GameMissionItem> GetMission(SCRDailyMission::eTypeTask type);

  // Rolls over to a new day.
  void Refresh();
  // By the rules of the day in play, on `beginDate`.
  bool IsNewDay() const;
  bool IsClockBehind() const;
  // When the next box may be opened. The day's first box waits for nothing, so a clock set back on the day
  // in play leaves it due at once rather than a day or a year away, in the yard as at its start.
  DateTime NextBoxAt() const;
  bool IsNextBoxDue() const;
  // Whether the game has enough left to do for a mission of that kind.
  static bool CheckHasAvailable(SCRDailyMission::eTypeTask task, int needCount);
  // A mission of today's plan waits for its reward.
  bool HasCompliteGameMission();
  bool AllMissionComplite();

  DateTime beginDate;  // Local.
  std::vector<std::shared_ptr<GameMissionItem>> AllGameMission;
  bool claimed = false;
  int dayTask = 0;   // Today's position in the week's plan.
  int gameDays = 0;  // Day rolls since the last reset.
  bool claimedDayliReward = false;
  int countOpenBox = 0;
  int daydailyreward = 0;  // Today's position in the chest's table.
  DateTime openNextBox;    // UTC.
  int drawnPrize = -1;     // The card of the next box that the player was shown and has yet to take.
  int FbDayMission = 0;
  // The blueprint-collecting mission.
  int dayMissionExactor = 0;
  bool isUseExactor = false;
  bool ExactorisInit = false;
  int indexCoefExactor = 0;

  KV_RECORD(GameMission, beginDate, AllGameMission, claimed, dayTask, gameDays, claimedDayliReward,
            countOpenBox, daydailyreward, openNextBox, FbDayMission, dayMissionExactor, isUseExactor,
            ExactorisInit, indexCoefExactor, drawnPrize);
};

}  // namespace karvoss
