#pragma once

#include "mission/objectives/mission_record.h"
#include "mission/objectives/task_manager.h"

namespace karvoss {

struct MissionResult {
  bool won = false;
  MANTaskManager::eTypeTask objective = MANTaskManager::eTypeTask::ToFinish;  // As it was played.
  int kills = 0;
  int ramKills = 0;
  int rocketKills = 0;
  int coins = 0;
};

// Writes the end of a mission into the save, and tells the outside services.
class MissionBooking {
 public:
  MissionBooking(const SCRTasksRelations::TaskItem& task, MANLevelBuilder::ETypeConfigLevel type,
                 MissionResult result)
      : task_(task), type_(type), result_(result), record_(RecordOf(task, type)) {}

  // Which reward box a win opens. To be asked before booking, which moves on to the next.
  int BoxStep() const;
  void Book();
  // A daily mission leaves the map, won or lost. The result window still needs its record, so this comes
  // last.
  void CloseDailyTask();

 private:
  void ChangeAchievment() const;
  void BookBossWin() const;
  void BookEventWin() const;
  void ChangeManipulation();
  void UnlockSuccessors();
  void ChangeAnaliticks() const;
  void CountResult();
  void CheckBossCarEvent() const;
  void RestTheCar() const;

  const SCRTasksRelations::TaskItem& task_;
  MANLevelBuilder::ETypeConfigLevel type_;
  MissionResult result_;
  Saved<MissionRecord> record_;
};

// What analytics call the box that is next after so many wins.
std::string ChestId(int wins);

}  // namespace karvoss
