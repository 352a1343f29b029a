#pragma once

#include "mission/task_type.h"
#include "platform/reflect/enum_names.h"
#include "platform/scene/callback.h"

namespace karvoss {

// Decides when a mission is over, and whether it was won.
class MANTaskManager {
 public:
  using eTypeTask = TaskType;
  // Only Finish comes with a win. CompletedTask is the finish line without the kills that were asked for.
  KV_NESTED_ENUM(eTypeOver, ByTime, Support, Dead, Finish, Fuel, CompletedTask);

  // The verdict: won, and why it ended. It may be repeated.
  Event<bool, eTypeOver> SetState;
  eTypeTask currentTask = eTypeTask::ToFinish;
  bool needTime = false;
  int killedEnemies = 0;
  int needValue = 0;  // Kills.
  bool finished = false;

  // Takes the objective of the running mission's task. Does nothing for the id -1.
  void Init(int id);

  // Seconds of game time since the player got control.
  void SetTime(float seconds);
  // The time limit; -1 without one.
  float NeedTime() const { return needTime ? timeSet_ : -1; }

  void OnPlayerFinish();
  void OnPlayerDead(eTypeOver over) { SetState(false, over); }

  // Kills that arrive while the car rolls out behind the finish line still turn a loss into a win.
  eTypeOver GetFinishResultal(bool& complete, eTypeOver type) const;

  static bool CountsKills(eTypeTask task) {
    return task == eTypeTask::KillEnemies || task == eTypeTask::KillEnemiesByTime;
  }

 private:
  float timeSet_ = 0;
};

}  // namespace karvoss
