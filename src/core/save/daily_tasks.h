#pragma once

#include "core/config/daily_tables.h"
#include "core/save/progress_cokies.h"
#include "platform/time/date_time.h"

namespace karvoss {

// Today's counter of each kind of daily task.
struct ProgressCokies::DailyTasks {
  struct DailyTaskItem {
    void Reset(const SCRDailyTasks::TaskItem& task);

    int count = 0;
    bool claimed = false;
    bool showed = false;  // On offer today.
    KV_RECORD(DailyTaskItem, count, claimed, showed);
  };

  // Indexed by kind.
  std::array<DailyTaskItem*, 8> AllTasks();
  // From the save, whatever record is asked.
  static Found<DailyTaskItem> CurrentCount(SCRDailyTasks::eTypeTask task);

  // Starts a new day.
  void Refresh();
  void RefreshDailyReward();
  // Starts a new day when a whole one has passed.
  void CheckDate();
  bool HasClaimTask();
  bool AllTasksClaimed();

  DateTime beginDate;                      // Local.
  std::array<int, 3> allRewards{0, 1, 2};  // Positions in the table of daily rewards.
  bool claimedReward = false;
  DailyTaskItem upgrades;
  DailyTaskItem missionPassed;
  DailyTaskItem chestsOpened;
  DailyTaskItem launchedRockets;
  DailyTaskItem fuelUsed;
  DailyTaskItem motorcyclesKilled;
  DailyTaskItem kamikadzeKilled;
  DailyTaskItem dailyTasksAchieved;

  KV_RECORD(DailyTasks, beginDate, allRewards, claimedReward, upgrades, missionPassed, chestsOpened,
            launchedRockets, fuelUsed, motorcyclesKilled, kamikadzeKilled, dailyTasksAchieved);
};

}  // namespace karvoss
