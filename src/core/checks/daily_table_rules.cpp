// The rules of the tables behind the daily systems, the events and the mines.

#include "core/checks/table_rules.h"
#include "core/config/daily_tables.h"
#include "core/config/day_mission_tables.h"
#include "core/config/event_tables.h"
#include "core/config/mine_tables.h"

namespace karvoss {
namespace {

// CheckDailyRewards compares this with the length of the whole list, so a table of exactly 3
// rewards passes and one of 2 is reported.
constexpr size_t kDrawnRewards = 3;
constexpr size_t kRepeatingChestDays = 3;
constexpr size_t kLongestSaloonRun = 3;

void CheckDailyTasks() {
  // The name given here is the place printed with each fault, so it has to match the file that the
  // accessor loads.
  const TableRules rules("CNFDailyTasks");
  if (!rules.RequirePresent(ConfigLoader::DailyTasks())) return;
  // The loop goes over the enum and not over the rows, so a kind that the table leaves out is
  // noticed. A new enumerator needs a row as soon as it is added.
  for (const SCRDailyTasks::eTypeTask kind : EnumValues<SCRDailyTasks::eTypeTask>()) {
    const auto task = FindBy(ConfigLoader::DailyTasks()->tasks, &SCRDailyTasks::TaskItem::type, kind);
    // Require hands back its condition, which keeps the description from being read through an
    // empty result.
    if (rules.Require(task, "there is no task of the kind {}", EnumName(kind)))
      rules.RequireText(task->description);
  }
}

void CheckDailyRewards() {
  const TableRules rules("CNFDailyRewards");
  const auto table = ConfigLoader::DailyRewards();
  if (!rules.RequirePresent(table)) return;
  // The result is not used: a list that is too short is reported, and the rewards it does have are
  // still checked.
  rules.Require(table->rewards.size() >= kDrawnRewards, "{} rewards are drawn each day", kDrawnRewards);
  for (const SCRDailyRewards::RewardType& reward : table->rewards) rules.RequireRewardKind(reward.name);
}

// Shared by the single-day table and by each day of the week table. The caller passes its own
// rules, so a fault is logged under the right file.
void CheckDayMissions(const TableRules& rules, const std::vector<SCRDailyMission::DailyMission>& missions) {
  for (const SCRDailyMission::DailyMission& mission : missions) {
    const int stages = mission.countMission;
    // The two lists run parallel to the stages. With countMission 3, three rewards and two targets
    // fail. The test for more than 0 is needed because a count of 0 with two empty lists would
    // otherwise match.
    rules.Require(
        stages > 0 && std::ssize(mission.rewards) == stages && std::ssize(mission.needValue) == stages,
        "{} needs a reward and a target for each stage", EnumName(mission.typeTask));
    rules.RequireText(mission.description);
  }
}

void CheckWeek() {
  // The rules live only inside this if, so a missing CNFGameMission is reported and the week table
  // below is still checked.
  if (const TableRules rules("CNFGameMission"); rules.RequirePresent(ConfigLoader::DailyMission())) {
    CheckDayMissions(rules, ConfigLoader::DailyMission()->mission);
  }
  const TableRules rules("CNFWeekMission");
  const auto week = ConfigLoader::WeekMission();
  if (!rules.RequirePresent(week)) return;
  rules.Require(!week->days.empty(), "there must be a day");
  for (const auto& day : week->days) CheckDayMissions(rules, day.missions);
  for (const auto& change : week->changeMissions) rules.RequireText(change.description);
}

void CheckChest() {
  const TableRules rules("CNFBoxDayliRewards");
  const auto table = ConfigLoader::DailyRewardNew();
  if (!rules.RequirePresent(table)) return;
  // A shorter list is reported but does not end the check. The loop below covers the days that
  // exist, and none when the list is empty.
  rules.Require(table->listRewards.size() >= kRepeatingChestDays,
                "the last {} days repeat, so there must be as many", kRepeatingChestDays);
  for (int day = 0; day < std::ssize(table->listRewards); ++day) {
    const auto chest = table->GetReward(day);
    // Skips just this day, because the boxes below are read through chest.
    if (!rules.Require(chest, "day {} is missing", day)) continue;
    // Going over pointers avoids copying the three lists. It works while they share one type, so a
    // box of another type needs its own loop.
    for (const auto* box : {&chest->boxder, &chest->boxsilver, &chest->boxgold}) {
      for (const SCRDailyRewardNew::DailyReward& card : *box) rules.RequireRewardKind(card.reward);
    }
  }
}

void CheckExactor() {
  const TableRules rules("CNFMissionExactor");
  const auto table = ConfigLoader::UniqueMission();
  if (!rules.RequirePresent(table)) return;
  rules.Require(!table->listMission.empty(), "there must be a mission");
  for (const SCRListUnicMission& mission : table->listMission)
    rules.Require(!mission.needElements.empty(), "a mission must ask for something");
}

void CheckSaloon() {
  const TableRules rules("CNFSaloonDayliTask");
  const auto table = ConfigLoader::SaloonTask();
  if (!rules.RequirePresent(table)) return;
  rules.RequireText(table->nameMission);
  // Opening, middle and closing lines obey the same two rules: the list is not empty and each key
  // has a text.
  for (const auto* lines : {&table->startDialog, &table->intermediateDialog, &table->finishDialog}) {
    rules.Require(!lines->empty(), "each dialogue needs a line");
    for (const std::string& key : *lines) rules.RequireText(key);
  }
  // With a limit of 3, sets for runs of 1, 2 and 3 missions are needed. Longer lists pass too.
  rules.Require(table->_reward.size() >= kLongestSaloonRun, "runs of up to {} missions need a reward",
                kLongestSaloonRun);
  for (const auto& set : table->_reward) {
    for (const KVRewards::Reward& reward : set.reward) rules.RequireRewardKind(reward.TypeReward);
  }
}

void CheckMines() {
  const TableRules rules("CNFMineConfig");
  const auto table = SCRMineConfig::Instance();
  const auto icons = SCRMineIconConfig::Instance();
  // The icon table gets its own TableRules, so its absence is logged under its own name. Both
  // tables are needed below, and || stops at the first that is missing.
  if (!rules.RequirePresent(table) || !TableRules("CNFMineIconConfig").RequirePresent(icons)) return;
  std::set<int> openers;
  for (const SCRMineConfig::MineItem& mine : table->items) {
    rules.RequireCampaignMission(mine.openAfterLevel);
    // insert gives false in second when the value is already in the set. If two mines have
    // openAfterLevel 12, the first passes and the second is reported.
    rules.Require(openers.insert(mine.openAfterLevel).second, "mission {} opens two mines",
                  mine.openAfterLevel);
    rules.Require(icons->GetIcon(mine.id), "mine {} has no icon", mine.id);
  }
}

void RequireDate(const TableRules& rules, const CalendarDate& date) {
  // The parser decides what counts as a date, there is no calendar rule here. The parts are joined
  // without padding, so 2024, 2 and 5 become 2024-2-5, a form that TryParse has to accept.
  rules.Require(DateTime::TryParse(fmt::format("{}-{}-{}", date.year, date.month, date.day)).has_value(),
                "there is no such date");
}

void CheckEvents() {
  // Each event has a block with its own rules, so one missing table does not keep the others from
  // being checked.
  if (const TableRules rules("CNFHalloweenEvent"); rules.RequirePresent(ConfigLoader::HalloweenEvent())) {
    rules.RequireCampaignMission(ConfigLoader::HalloweenEvent()->idMissionOpen);
  }
  if (const TableRules rules("CNFBossCarsEvents"); rules.RequirePresent(SCRBossCarsEvents::Instance())) {
    const auto& stages = SCRBossCarsEvents::Instance()->idsOpenEvents;
    // front() on an empty vector is undefined, hence the guard. Just the first stage's id is held
    // against the campaign, while the cars of all stages are checked below.
    if (rules.Require(!stages.empty(), "there must be a stage"))
      rules.RequireCampaignMission(stages.front().id);
    for (const auto& stage : stages) rules.RequireCar(stage.car);
  }
  if (const TableRules rules("CNFZovorevadEventConfig");
      rules.RequirePresent(SCRZovorevadEventConfig::Instance())) {
    const SCRZovorevadEventConfig& event = *SCRZovorevadEventConfig::Instance();
    rules.RequireCampaignMission(event.openAfterMission);
    rules.RequireCampaignMission(event.openAfterMissionAfterTime);
    RequireDate(rules, event.timeOpenEvent);
  }
  if (const TableRules rules("CNFDisableWinter");
      rules.RequirePresent(SCRCrossmenuDisableWinter::Instance())) {
    RequireDate(rules, SCRCrossmenuDisableWinter::Instance()->_date);
  }
}

// The checks sit in an unnamed namespace, so other files cannot call them by name. A new check
// needs its own line here.
KV_CONTENT_CHECK(&CheckDailyTasks);
KV_CONTENT_CHECK(&CheckDailyRewards);
KV_CONTENT_CHECK(&CheckWeek);
KV_CONTENT_CHECK(&CheckChest);
KV_CONTENT_CHECK(&CheckExactor);
KV_CONTENT_CHECK(&CheckSaloon);
KV_CONTENT_CHECK(&CheckMines);
KV_CONTENT_CHECK(&CheckEvents);

}  // namespace
}  // namespace karvoss
