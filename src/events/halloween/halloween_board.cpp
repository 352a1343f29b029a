/*
 * Fills in the figures around the halloween map from the save, the config and HalloweenRules. Show
 * draws everything except the clock, which CountDown rewrites on each call.
 */
#include "events/halloween/halloween_board.h"

#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/helpers/helpers.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/progress_game.h"
#include "events/common/widgets.h"
#include "events/halloween/halloween_rules.h"
#include "events/panel/event_actions.h"
#include "platform/text/format.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

void HalloweenBoard::Show() const {
  ProgressCokies::HalloweenEventMission& event = ProgressCokies::HalloweenEvent();
  ShowFuelCost(ProgressCokies::progressGame().choosenCar, _countFuel, _defaultTextColor, _noFuelTextColor);
  ShowBlueprints(Helpers::HALLOWEENEVENTCAR, _blueprints, _progressCar);
  ShowCompleteness(Helpers::HALLOWEENEVENTCAR, _carComplete, _carDisableCompleteObjects);
  _plusObject->SetActive(!HasAllBlueprints(Helpers::HALLOWEENEVENTCAR));
  ShowProgress(_missionCountProgress, _progressLevels, event.CountEventWin(),
               static_cast<int>(ConfigLoader::TaskHalloween()->tasks.size()));
  // The saved day counts from zero, so a stored 0 is shown as day 1.
  _localizationDay->FillIn(event.playDayEvent + 1);
  _localizationDays->FillIn(HalloweenRules::DaysLeft());
}

// This runs to local midnight, whereas the days left go by UTC, so the two need not change at the
// same moment.
void HalloweenBoard::CountDown() const { _timeEnd->text = Duration(SecondsToLocalMidnight()); }

}  // namespace karvoss
