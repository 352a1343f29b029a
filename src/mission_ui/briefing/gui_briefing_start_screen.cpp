/*
 * Fills the briefing card from the running mission's task when Init is called. Each picture list
 * goes through ShowOnly, so an index outside a list simply leaves all its pictures hidden.
 */
#include "mission_ui/briefing/gui_briefing_start_screen.h"

#include "core/save/levels.h"
#include "core/text/man_localization_manager.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "platform/text/format.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// The second character of a task's name counts the emblems from 1.
int EmblemOf(std::string_view taskName) {
  // A name with "3" in second place gives index 2, and "7" is capped to 3. A short name or a
  // character that is no number gives -1, which shows no emblem.
  constexpr int kEmblems = 4;
  return std::min(taskName.size() < 2 ? 0 : ParseInt(taskName.substr(1, 1)).value_or(0), kEmblems) - 1;
}

}  // namespace

KV_REGISTER(GUIBriefingStartScreen);

void GUIBriefingStartScreen::Init() {
  const SCRTasksRelations::TaskItem& task = running_mission::Task();
  MissionDescription->text = MANLocalizationManager::GetWordOrKey(task.dialog);
  MissionNumber->text = running_mission::Number(localizationNumber->key);
  NameMission->text = running_mission::Name();
  ShowRewardBox();
  ShowOnly(Gunters, task.taskGiver);
  ChangeBossPortrain(task.idLocation);
  HalloweenBoss->SetActive(MANBaseManager::typeGamePlay == LevelType::halloween);
  ShowOnly(Emblems, EmblemOf(task.name));
}

// Locations count from 1 except in the boss car event, where they index the list directly:
// location 3 shows portrait 2 in the campaign.
void GUIBriefingStartScreen::ChangeBossPortrain(int id) {
  ShowOnly(BossesLocation, MANBaseManager::typeGamePlay == LevelType::bosscarIvent ? id : id - 1);
}

void GUIBriefingStartScreen::ShowRewardBox() {
  if (MANLevelBuilder::Zovorevad()) {
    BossesParent->SetActive(false);
    ZovorevadEvent->SetActive(true);
  }
  // These two events show the last box whatever the save says. A death match gets -1, which hides
  // every box and the caption.
  int step = ProgressCokies::Levels::kLastBoxStep;
  if (!MANLevelBuilder::Zovorevad() && !MANLevelBuilder::HalloweenMission())
    step = running_mission::Task().task == TaskType::DeatchMatch ? -1 : running_mission::BoxStep();
  ShowOnly(RewardsBox, step);
  if (RewardCaption) RewardCaption->SetActive(step >= 0);
}

}  // namespace karvoss
