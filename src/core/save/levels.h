#pragma once

#include "core/save/progress_cokies.h"
#include "mission/task_type.h"

namespace karvoss {

// Which of the result window's boxes a mission has opened.
struct OpenBoxBluePrint {
  bool BoxOne = false;
  bool BoxTwo = false;
  bool BoxThree = false;
  KV_RECORD(OpenBoxBluePrint, BoxOne, BoxTwo, BoxThree);
};

// The missions of one game mode.
struct ProgressCokies::Levels {
  static constexpr int kLastBoxStep = 3;
  static constexpr int kWinsToComplete = 4;

  // The saloon's running batch of daily missions.
  struct SaloonDailyTask {
    bool initDayliMission = false;
    int countWin = 0;
    int countInitMission = 0;  // The size of the batch.
    KV_RECORD(SaloonDailyTask, initDayliMission, countWin, countInitMission);
  };

  // A mission is activated when its prerequisites are won, open once it is taken from its giver, then won,
  // and at last its prize is taken.
  struct LevelsItem {
    bool IsDaily() const { return openProgress == 1; }
    // Won, and its reward collected in the saloon.
    bool IsSettled() const { return isOpen && won && !activatedLevel && winRewardSalon && tookThePrize; }
    // Its prerequisites are met: an arena opens on the map at once, a daily mission waits for the saloon's
    // timer, any other goes to its giver.
    void Unlock(TaskType objective, bool daily);

    int id = 0;
    bool won = false;
    int countWon = 0;
    int loses = 0;
    int rewardBluePrint = 0;   // The box step: how many wins have been rewarded.
    std::vector<int> opensBy;  // Prerequisites not yet won.
    int openProgress = 0;      // 1 for an unlocked daily mission.
    bool WinsBluePrint = false;
    int tasks = 0;
    bool activatedLevel = false;
    bool isOpen = false;
    bool winRewardSalon = false;
    bool tookThePrize = false;
    float RecordTime = 0;  // Seconds.
    int RecordKill = 0;
    int RecordCombo = 0;
    OpenBoxBluePrint BoxBluePrint;

    KV_RECORD(LevelsItem, id, won, countWon, loses, rewardBluePrint, opensBy, openProgress, WinsBluePrint,
              tasks, activatedLevel, isOpen, winRewardSalon, tookThePrize, RecordTime, RecordKill,
              RecordCombo, BoxBluePrint);
  };

  // A missing record is made from the main table's row; without such a row there is none.
  Saved<LevelsItem> GetLevelByID(int id);
  // The same from that mode's table; a new record without prerequisites is activated.
  Saved<LevelsItem> GetLevelByID(int id, LevelType type);

  // These start the list afresh.
  void OpenAllStartLevels();
  void OpenAllStartLevelsGamePlus();
  void OpenAllStartLevelBossCar();

  // Unlocks what waited only for that mission, by the table of the campaign in play or of the given mode.
  void CheckActivatedAfterWon(int id);
  void CheckActivatedAfterWon(int id, LevelType type);
  // Catches up on the unlocks of a restored save.
  void CheckAfterSave();

  int CountWonLevels() const;
  // Won, and the saloon's reward collected.
  int CountWinsLevels() const;
  int CountWonTotal() const;
  int CountLosesTotal() const;
  // The daily missions on offer.
  int GetOpenDayliTask() const;
  bool HasOpenedLevel() const;
  bool HasDeathMatchOpen();

  // Shares in 0..1; a location without such missions gives 0. Of the main campaign's ordinary missions won:
  float GetProgressLocation(int location);
  // The same in the campaign in play, where a location's last mission counts as its boss.
  float GetProgressLocation(int location, bool& killedBoss, int& countMissions);
  // Of the four wins that complete each mission.
  float GetProgressLocationFull(int location);

  SaloonDailyTask saloonDayliTask;
  std::vector<std::shared_ptr<LevelsItem>> levelTasks;  // In order of creation.
  KV_RECORD(Levels, saloonDayliTask, levelTasks);
};

}  // namespace karvoss
