/*
 * Finds the saved record of a mission by a key that depends on the mode, for booking results and
 * for looking up past progress.
 */
#include "mission/objectives/mission_record.h"

namespace karvoss {

Saved<MissionRecord> RecordOf(const SCRTasksRelations::TaskItem& task,
                              MANLevelBuilder::ETypeConfigLevel type) {
  using enum MANLevelBuilder::ETypeConfigLevel;
  ProgressCokies::Levels& list = ProgressCokies::GetLevels(type);
  switch (type) {
    case normal:
    case newGame: return list.GetLevelByID(task.id);
    case bosscarIvent: return list.GetLevelByID(task.id, type);
    // This mode is keyed by indexMission where the others use the task's id; mixing them up would
    // book into another mission's record.
    case zovorevad: return list.GetLevelByID(task.indexMission, type);
    case halloween: break;
  }
  return nullptr;
}

MissionRecord CampaignProgress(int id) {
  const Saved<MissionRecord> record = ProgressCokies::levelSave().GetLevelByID(id);
  return record ? *record : MissionRecord{};
}

}  // namespace karvoss
