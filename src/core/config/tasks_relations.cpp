/*
 * Searches one mode's missions by id or kind and adds up a mission's first box steps.
 */
#include "core/config/tasks_relations.h"

namespace karvoss {

int SCRTasksRelations::TaskItem::RewardSum() const {
  constexpr size_t kBoxSteps = 3;
  int sum = 0;
  // Steps of 1, 0 and 2 give 3; a list shorter than three just ends sooner.
  for (size_t step = 0; step < std::min(kBoxSteps, rewards.size()); ++step) sum += rewards[step].StartValues;
  return sum;
}

Found<const SCRTasksRelations::TaskItem> SCRTasksRelations::Task(int id) const {
  return FindBy(tasks, &TaskItem::id, id);
}

std::vector<const SCRTasksRelations::TaskItem*> SCRTasksRelations::DeathMatchTasks() const {
  return FindAllBy(tasks, &TaskItem::task, TaskType::DeatchMatch);
}

}  // namespace karvoss
