/*
 * Rewrites campaign progress by joining the config's task tables, which describe the missions,
 * with the save's level records, which hold the player's progress; ids link the two. Switching the
 * campaign or resetting game plus also reloads the hub scene. SaveSceneToFile leaves the save
 * alone and writes text files to the profile.
 */
#include <set>

#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/config/tasks_relations.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "devtools/cheats/cheats.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"

namespace karvoss::Cheats {
namespace {

using Save = ProgressCokies;
using Task = SCRTasksRelations::TaskItem;

const std::vector<Task>& Campaign() { return ConfigLoader::TaskRelations()->tasks; }

void OpenAll(const std::vector<Task>& tasks, Save::Levels& list) {
  for (const Task& task : tasks) {
    // A task without a record in this list is skipped.
    if (const auto record = list.GetLevelByID(task.id)) record->isOpen = true;
  }
}

void BookWins(Save::Levels::LevelsItem& record, int wins) {
  record.isOpen = record.winRewardSalon = record.won = record.tookThePrize = true;
  // The counts are overwritten, so repeated calls do not add wins.
  record.countWon = record.rewardBluePrint = wins;
}

void ReloadHub() { MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, true); }

}  // namespace

void OpenAllLevels() { OpenAll(Campaign(), Save::levels()); }

void OpenAllGamePlus() { OpenAll(ConfigLoader::TaskGamePlus()->tasks, Save::levelSave()); }

void WinAllLevels() {
  for (const auto& record : Save::levels().levelTasks) BookWins(*record, Save::Levels::kWinsToComplete);
}

void CompleteLocation(int location) {
  for (const auto& record : Save::levels().levelTasks) {
    const Task* task = ConfigLoader::TaskRelations()->Task(record->id);
    // Records drive the loop, so one whose id is unknown to the campaign has no task and is passed
    // over.
    if (!task || task->idLocation != location) continue;
    const bool isBoss = task->task == TaskType::KillBoss;
    // Sets the flag on bosses and clears it on ordinary missions. A boss's other fields, an
    // earlier win included, stay as they are.
    record->activatedLevel = isBoss;
    if (!isBoss) BookWins(*record, Save::Levels::kLastBoxStep);
  }
}

void ResetBossRewards() {
  for (const Task* boss : FindAllBy(Campaign(), &Task::task, TaskType::KillBoss))
    Save::levels().GetLevelByID(boss->id)->rewardBluePrint = 0;
}

void ShowFinishAnimation() {
  const Task* finale = FindBy(Campaign(), &Task::finalBoss, true);
  if (!finale) return;
  const auto record = Save::levels().GetLevelByID(finale->id);
  record->rewardBluePrint = record->countWon = 0;
  record->won = false;
  Save::progressGame().WatchFinishAnimation = true;
  Save::progressGame().setFinishDialogues = false;
}

void ForgetFinishAnimation() {
  Save::progressGame().WatchFinishAnimation = Save::progressGame().setFinishDialogues = false;
}

void SwitchCampaign() {
  // The flag must change before the reload, so that the hub comes up with the new campaign.
  Save::progressGame().PlayGamePlus = !Save::progressGame().PlayGamePlus;
  ReloadHub();
}

void ResetGamePlus() {
  Save::levelNGPlus().OpenAllStartLevelsGamePlus();
  ReloadHub();
}

void UnlockGamePlus() {
  if (const auto record = Save::levels().GetLevelByID(ConfigLoader::GamePlus()->idMission))
    record->won = true;
}

void SaveSceneToFile(int idLocation) {
  std::set<std::string> listed;
  // The needed scenes go first and both passes share the set, so with idLocation 3 a scene used at
  // locations 2 and 5 is listed only as needed.
  for (const bool needed : {true, false}) {
    std::string lines;
    for (const Task& task : Campaign()) {
      // The insert runs only for a task of this pass; otherwise the first pass would claim every
      // scene and leave the second list empty.
      if ((task.idLocation <= idLocation) == needed && listed.insert(task.sceneLoad).second)
        lines += task.sceneLoad + "\n";
    }
    WriteFileAtomically(Profile::File(needed ? "scenes.txt" : "scenes not use.txt"), lines);
  }
}

}  // namespace karvoss::Cheats
