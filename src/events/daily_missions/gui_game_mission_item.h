#pragma once

#include "core/config/day_mission_tables.h"
#include "core/save/game_mission.h"
#include "events/daily_missions/task_row.h"

namespace karvoss {

// The row of one day mission, whose stages are claimed one at a time.
class GUIGameMissionItem : public TaskRow {
 public:
  using Record = ProgressCokies::GameMission::GameMissionItem;

  void Init(Saved<Record> save, SCRDailyMission::DailyMission mission);
  void Refresh() const;

  const SCRDailyMission::DailyMission& Mission() const { return mymission; }
  bool isComplete() const { return missionSave->isComplete; }

  Event<> OnComplete;  // The last stage has been claimed.

 private:
  void SetClaimed() override;

  Ref<Node> parentPbr;  // Optional: shown until the first stage's target is reached.
  Ref<Node> bparIco;
  Ref<Node> bpdmIco;
  Ref<Node> bpenIco;
  Ref<Node> bpflIco;
  Ref<Node> bpc4Ico;

  Saved<Record> missionSave;
  SCRDailyMission::DailyMission mymission;

  KV_FIELDS(GUIGameMissionItem, TaskRow, parentPbr, bparIco, bpdmIco, bpenIco, bpflIco, bpc4Ico);
};

}  // namespace karvoss
