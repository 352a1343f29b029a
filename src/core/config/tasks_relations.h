#pragma once

#include "core/config/kv_rewards.h"
#include "mission/task_type.h"
#include "platform/scene/node.h"

namespace karvoss {

// The missions of one game mode.
struct SCRTasksRelations {
  struct TaskItem {
    // The sum of `StartValues` over the first three rewards.
    int RewardSum() const;
    // Before it pays and unlocks its followers.
    bool TakesThreeWins() const { return task == TaskType::RescueFriend || task == TaskType::TheftAuto; }

    int id = 0;        // Means something only together with a level type.
    std::string name;  // Of its point on the map. The second character picks the briefing's emblem.
    std::string realNameMission;  // Text key of the title.
    int indexMission = 0;         // Sorts the lists; in the Zovorevad table, the saved record it books into.
    std::string sceneLoad;
    std::string xmlLoad;
    std::string dialog;          // Text key of the giver's offer.
    std::string rewardDialog;    // Text key of the giver's thanks.
    std::string indexMapNumber;  // The number that the player sees.
    bool finalBoss = false;
    int bossOrder = 0;        // From 1.
    bool customCars = false;  // Driven with TheftAutoStartCar instead of a car from the garage.
    bool endLocation = false;
    bool dailyTask = false;
    bool onlyOneCar = false;  // Must be driven with `needCar`.
    int needCar = 0;
    Ref<Node> carSupp;
    std::vector<int> openId;                 // What a win opens; for the halloween table.
    std::vector<int> openBy;                 // What must be won first.
    std::vector<KVRewards::Reward> rewards;  // By box step.
    std::vector<KVRewards::Reward> rewardSubstitute;
    std::vector<KVRewards::Reward> rewardInSalon;
    std::vector<Ref<Node>> TheftAutoStartCar;  // By number of wins.
    std::vector<Ref<Node>> TheftAutoNextCar;
    int idLocation = 0;  // From 1; in the tournament's table, the stage from 0.
    int idCarOpen = 0;   // The car whose blueprints a boss gives.
    std::string materialGroundName;
    std::string materialRockName;
    std::string materialTotemName;
    int idParallax = 0;
    TaskType task = TaskType::ToFinish;
    int taskGiver = 0;
    int needValue = 0;  // Seconds for Time and TheftAuto, otherwise kills.
    int addValue = 0;   // Seconds for KillEnemiesByTime.
    // The car to rescue and its upgrade levels.
    int carCompanion = 0;
    int damageCompanion = 0;
    int armorCompanion = 0;
    int speedCompanion = 0;
    int fuelCompanion = 0;

    KV_RECORD(TaskItem, id, name, realNameMission, indexMission, sceneLoad, xmlLoad, dialog, rewardDialog,
              indexMapNumber, finalBoss, bossOrder, customCars, endLocation, dailyTask, onlyOneCar, needCar,
              carSupp, openId, openBy, rewards, rewardSubstitute, rewardInSalon, TheftAutoStartCar,
              TheftAutoNextCar, idLocation, idCarOpen, materialGroundName, materialRockName,
              materialTotemName, idParallax, task, taskGiver, needValue, addValue, carCompanion,
              damageCompanion, armorCompanion, speedCompanion, fuelCompanion);
  };

  // The first row with that id. Rows keep their addresses for the whole run.
  Found<const TaskItem> Task(int id) const;
  std::vector<const TaskItem*> DeathMatchTasks() const;

  std::vector<TaskItem> tasks;
  KV_RECORD(SCRTasksRelations, tasks);
};

}  // namespace karvoss
