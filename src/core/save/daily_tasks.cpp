/*
 * Rolls the daily tasks and rewards over to a new day and tells whether a task has a reward to
 * claim. The counters are separate members that AllTasks lines up by kind, and Refresh and
 * CurrentCount reach them by that position. Goals and display limits stay in the configuration and
 * are matched to the counters by kind.
 */
#include "core/save/daily_tasks.h"

#include "core/config/config_loader.h"
#include "core/save/levels.h"
#include "platform/maths/random.h"
#include "platform/time/clock.h"

namespace karvoss {

using DailyTasks = ProgressCokies::DailyTasks;

void DailyTasks::DailyTaskItem::Reset(const SCRDailyTasks::TaskItem& task) {
  // Both limits are exclusive and 0 switches one off: with opensAfter 5 and closeTo 20 the task
  // shows from 6 to 19 won missions. The assignment also resets count and claimed.
  const int won = levels().CountWonLevels();
  *this = {.showed =
               (task.closeTo == 0 || won < task.closeTo) && (task.opensAfter == 0 || won > task.opensAfter)};
}

std::array<DailyTasks::DailyTaskItem*, 8> DailyTasks::AllTasks() {
  // The order has to follow the values of eTypeTask, which serve as indices.
  return {&upgrades, &missionPassed,     &chestsOpened,    &launchedRockets,
          &fuelUsed, &motorcyclesKilled, &kamikadzeKilled, &dailyTasksAchieved};
}

Found<DailyTasks::DailyTaskItem> DailyTasks::CurrentCount(SCRDailyTasks::eTypeTask task) {
  const auto items = Daily().AllTasks();
  const auto kind = static_cast<size_t>(task);
  return kind < items.size() ? items[kind] : nullptr;
}

void DailyTasks::Refresh() {
  for (const SCRDailyTasks::eTypeTask kind : EnumValues<SCRDailyTasks::eTypeTask>()) {
    const auto task = FindBy(ConfigLoader::DailyTasks()->tasks, &SCRDailyTasks::TaskItem::type, kind);
    AllTasks().at(static_cast<size_t>(kind))->Reset(*task);
  }
  beginDate = Clock::Today();
  RefreshDailyReward();
  claimedReward = false;
}

void DailyTasks::RefreshDailyReward() {
  const auto& table = ConfigLoader::DailyRewards()->rewards;
  auto left = table;
  for (int& slot : allRewards) {
    const int pick = Random::Range(0, static_cast<int>(left.size()));
    // Stores the position in the full table, not in the shrinking copy. If B is taken from A, B,
    // C, position 1 of the rest is C, stored as 2. The table needs at least three rows.
    slot = static_cast<int>(std::ranges::find(table, left.at(pick)) - table.begin());
    left.erase(left.begin() + pick);
  }
}

void DailyTasks::CheckDate() {
  if ((Clock::UtcNow() - beginDate).Days() >= 1) Refresh();
}

bool DailyTasks::HasClaimTask() {
  return std::ranges::any_of(ConfigLoader::DailyTasks()->tasks, [](const SCRDailyTasks::TaskItem& task) {
    const DailyTaskItem& item = *CurrentCount(task.type);
    return item.showed && item.count >= task.needCount && !item.claimed;
  });
}

bool DailyTasks::AllTasksClaimed() {
  // Tasks that are not on offer today do not hold this back.
  return std::ranges::none_of(AllTasks(),
                              [](const DailyTaskItem* item) { return item->showed && !item->claimed; });
}

}  // namespace karvoss
