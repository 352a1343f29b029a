// Where the save keeps a mission.
#pragma once

#include "core/config/tasks_relations.h"
#include "core/save/levels.h"
#include "mission/level/level_builder.h"

namespace karvoss {

using MissionRecord = ProgressCokies::Levels::LevelsItem;

// The record that a mission's results are booked into. Halloween missions have none.
Saved<MissionRecord> RecordOf(const SCRTasksRelations::TaskItem& task,
                              MANLevelBuilder::ETypeConfigLevel type);

// A copy of the record with that id in the campaign in play. An event mission may have none there, which
// counts as never played.
MissionRecord CampaignProgress(int id);

}  // namespace karvoss
