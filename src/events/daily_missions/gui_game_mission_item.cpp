/*
 * Shows one day mission and pays its stages. The saved record holds the progress and the number of
 * stages claimed, and that number picks the current target and reward. A claim moves the record
 * on, tells the listeners if it was the last stage, pays, and then redraws the row.
 */
#include "events/daily_missions/gui_game_mission_item.h"

#include "core/helpers/helpers.h"
#include "core/save/shop.h"
#include "events/common/prizes.h"
#include "events/common/widgets.h"
#include "platform/maths/scalar.h"
#include "platform/text/format.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIGameMissionItem);

void GUIGameMissionItem::Init(Saved<Record> save, SCRDailyMission::DailyMission mission) {
  missionSave = std::move(save);
  mymission = std::move(mission);
  Refresh();
}

void GUIGameMissionItem::Refresh() const {
  // A finished mission goes on showing its last stage.
  const int stage = missionSave->CountComplited - (isComplete() ? 1 : 0);
  // After the last of three stages the count is 3 and the row is complete, so stage is 2, still
  // inside the list.
  const int target = mymission.needValue.at(stage);
  Describe(mymission.description, target);
  RewardText->text = "+" + FormatReal(mymission.rewards.at(stage));
  // In the order of the kinds of reward.
  ShowOnly({coinIco, goldIco, fuelIco, bpflIco, bpdmIco, bparIco, bpenIco, bpc4Ico},
           static_cast<int>(mymission.rewardType));
  isComplete() ? ShowCompleted() : ShowCounter(missionSave->MyValues, target);
  if (parentPbr) parentPbr->SetActive(!isComplete() && missionSave->MyValues < mymission.needValue.at(0));
}

void GUIGameMissionItem::SetClaimed() {
  if (isComplete()) return;
  // Read before the count goes up, since afterwards the same index would mean the next stage's
  // reward.
  const int amount = TruncateToInt(mymission.rewards.at(missionSave->CountComplited));
  if (++missionSave->CountComplited >= mymission.countMission) {
    missionSave->isComplete = true;
    OnComplete();
  }
  // GrantPrize adds nothing for this kind, so the car's own blueprints are raised here.
  if (mymission.rewardType == PrizeKind::BluePrint4) {
    ProgressCokies::Shop::Car& car = ProgressCokies::shop().cars.at(Helpers::DIZEDEDEVINDEX);
    car.SetBluePrint(car.BluePrint() + amount);
  }
  PlayFlyIns(GrantPrize(mymission.rewardType, amount, kFromDayMission));
  Refresh();
}

}  // namespace karvoss
