/*
 * Sets up the objective of a mission and reports through SetState when time runs out or the player
 * finishes. Init must come first, as the later checks rely on the objective, kill target and time
 * limit it stores.
 */
#include "mission/objectives/task_manager.h"

#include "mission/managers/base_manager.h"
#include "mission/objectives/mission_record.h"

namespace karvoss {

void MANTaskManager::Init(int id) {
  if (id == -1) return;
  const SCRTasksRelations::TaskItem& task = *MANBaseManager::task;
  // A boss is beaten once; after that its level is a plain race.
  const bool isBossReplay = task.task == eTypeTask::KillBoss && CampaignProgress(id).rewardBluePrint > 0;
  currentTask = isBossReplay ? eTypeTask::ToFinish : task.task;
  if (CountsKills(currentTask)) needValue = task.needValue;
  needTime = currentTask == eTypeTask::Time || currentTask == eTypeTask::TheftAuto ||
             currentTask == eTypeTask::KillEnemiesByTime;
  // For KillEnemiesByTime needValue is already the kill target, so the limit comes from addValue:
  // 10 and 60 mean ten kills within 60 seconds.
  timeSet_ = float(currentTask == eTypeTask::KillEnemiesByTime ? task.addValue : task.needValue);
}

void MANTaskManager::SetTime(float seconds) {
  if (needTime && seconds > timeSet_) SetState(false, eTypeOver::ByTime);
}

void MANTaskManager::OnPlayerFinish() {
  finished = true;
  const bool won = !CountsKills(currentTask) || killedEnemies >= needValue;
  SetState(won, won ? eTypeOver::Finish : eTypeOver::CompletedTask);
}

MANTaskManager::eTypeOver MANTaskManager::GetFinishResultal(bool& complete, eTypeOver type) const {
  // With 9 of 10 kills at the line, a tenth one afterwards gives Finish; a loss by time stays a
  // loss.
  if (complete || !CountsKills(currentTask) || !finished || type == eTypeOver::ByTime) return type;
  complete = killedEnemies >= needValue;
  return complete ? eTypeOver::Finish : type;
}

}  // namespace karvoss
