// The rules of the five task tables.

#include "core/checks/table_rules.h"
#include "core/config/presentation_tables.h"
#include "core/config/tasks_relations.h"

namespace karvoss {
namespace {

using Row = SCRTasksRelations::TaskItem;

constexpr int kFirstEventId = 1000;
// Together with kBosses this gives the range of boss cars, 5 to 9.
constexpr int kFirstBossCar = 5;
constexpr int kBosses = 5;
constexpr int kFewestDailyMissions = 3;

// Holds for the rows of all the task tables. CheckTable runs it before the table's own rules,
// which rely on it to have reported unknown ids.
void CheckRow(const TableRules& rules, const Row& row, const SCRTasksRelations& table) {
  // Compares addresses: Task leads to one row per id, so a second row with the same id gets the
  // address of another and fails. The row must therefore be a reference into the table, not a
  // copy.
  rules.Require(table.Task(row.id) == &row, "an earlier row has the same id");
  for (const std::vector<int>* ids : {&row.openBy, &row.openId}) {
    for (const int id : *ids) rules.Require(table.Task(id), "this table has no mission {}", id);
  }
  for (const auto* rewards : {&row.rewards, &row.rewardSubstitute, &row.rewardInSalon}) {
    for (const KVRewards::Reward& reward : *rewards) rules.RequireRewardKind(reward.TypeReward);
  }
  // needCar counts only when the mission is tied to one car, so other rows may hold any number
  // there. The same goes for carCompanion below.
  if (row.onlyOneCar) rules.RequireCar(row.needCar);
  if (row.task == TaskType::RescueFriend) rules.RequireCar(row.carCompanion);
  rules.Require(ConfigLoader::AvatarsMap()->FindTexture(row.taskGiver).Get(), "task giver {} has no portrait",
                row.taskGiver);
  // A missing CNFParallax is reported by CheckPresence, so it is passed over here and not repeated
  // for each row.
  if (const auto backgrounds = ConfigLoader::Parallax()) {
    rules.Require(FindBy(backgrounds->ListParallax, &SCRParallax::Parallax::index, row.idParallax),
                  "CNFParallax has no background {}", row.idParallax);
  }
}

void CheckCampaignRow(const TableRules& rules, const Row& row, const SCRTasksRelations& table) {
  rules.Require(row.idLocation >= 1, "locations count from 1");
  // The size is tested first because name[1] is read. "M3" passes, while "M" and "M03" do not, as
  // 0 is not accepted.
  rules.Require(row.name.size() > 1 && row.name[1] >= '1' && row.name[1] <= '9',
                "the second character of the name must be a digit");
  for (const int id : row.openBy) {
    // An unknown id passes here, because CheckRow has already reported it.
    rules.Require(!table.Task(id) || !table.Task(id)->dailyTask,
                  "the daily mission {} must not be a prerequisite", id);
  }
  // What follows is for bosses alone. A rule for all campaign rows has to go above this line.
  if (row.task != TaskType::KillBoss) return;
  rules.Require(row.bossOrder >= 1 && row.bossOrder <= kBosses, "bossOrder must be 1 to {}", kBosses);
  // The upper bound is exclusive: 5 + 5 is 10, so cars 5 to 9 pass.
  rules.Require(row.idCarOpen >= kFirstBossCar && row.idCarOpen < kFirstBossCar + kBosses,
                "idCarOpen must be a boss car");
}

void CheckGamePlusRow(const TableRules& rules, const Row& row, const SCRTasksRelations&) {
  const auto campaign = ConfigLoader::TaskRelations();
  // Null when the campaign is missing and also when it has no such id. In both cases && below
  // stops before the row is read.
  const Row* original = campaign ? campaign->Task(row.id) : nullptr;
  rules.Require(original && original->task == row.task && original->taskGiver == row.taskGiver,
                "the campaign must have a mission of the same id, objective and giver");
}

// The table goes unnamed because it is not needed, but the parameter must stay for the function to
// fit the pointer that CheckTable takes.
void CheckEventRow(const TableRules& rules, const Row& row, const SCRTasksRelations&) {
  rules.Require(row.id >= kFirstEventId, "ids of events start at {}, clear of the campaign's", kFirstEventId);
}

// The first day's rows stand for the saved records of every day.
void CheckZovorevadRow(const TableRules& rules, const Row& row, const SCRTasksRelations& table) {
  rules.Require(table.Task(row.indexMission), "indexMission must be an id of this table");
  // A row that is its own indexMission may keep an id below 1000. With indexMission 40, a row 40
  // takes this branch, and a row 1040 goes to the other and must meet the rule for event ids.
  if (row.id == row.indexMission) {
    rules.Require(row.task != TaskType::KillBoss, "a boss must not share its id with a campaign mission");
  } else {
    CheckEventRow(rules, row, table);
  }
}

// Plays the unlocking through: a mission is reached once everything in its openBy is reached,
// whatever the order of the rows.
void CheckAllReachable(const TableRules& rules, const SCRTasksRelations& table) {
  std::set<int> reached;
  // Passes repeat until one adds nothing. SIZE_MAX lets the first pass run. If the rows are 2
  // opened by 1, 1 opened by 0, and 0 opened by nothing, the passes add 0, then 1, then 2, and a
  // fourth finds no change and ends the loop.
  for (size_t before = SIZE_MAX; std::exchange(before, reached.size()) != reached.size();) {
    for (const Row& row : table.tasks) {
      // all_of is true for an empty openBy, which is how the starting missions get in.
      if (std::ranges::all_of(row.openBy, [&](int id) { return reached.contains(id); }))
        reached.insert(row.id);
    }
  }
  // Two missions that wait for each other are both reported, and so is one that waits for an id
  // the table lacks.
  for (const Row& row : table.tasks)
    rules.Require(reached.contains(row.id), "mission {} can never be unlocked", row.id);
}

void CheckTable(LevelType type, const char* name,
                void (*checkOwnRules)(const TableRules&, const Row&, const SCRTasksRelations&)) {
  const TableRules rules(name);
  const auto table = ConfigLoader::GetConfigs(type);
  // The order matters: tasks is read only after the table is known to be present.
  if (!rules.RequirePresent(table) || !rules.Require(!table->tasks.empty(), "has no missions")) return;
  CheckAllReachable(rules, *table);
  for (const Row& row : table->tasks) {
    // The row's id becomes part of the place, as in "CNFTasksRelations, mission 7", so the rules
    // need not repeat it in their messages.
    const TableRules rowRules(fmt::format("{}, mission {}", name, row.id));
    CheckRow(rowRules, row, *table);
    checkOwnRules(rowRules, row, *table);
  }
}

void CheckCampaign(const SCRTasksRelations& table) {
  const TableRules rules("CNFTasksRelations");
  rules.Require(table.Task(0), "the tutorial needs a mission 0");
  // The member pointer serves as the predicate, so this counts the rows where dailyTask is true.
  rules.Require(std::ranges::count_if(table.tasks, &Row::dailyTask) >= kFewestDailyMissions,
                "the saloon needs {} daily missions", kFewestDailyMissions);
  std::map<int, bool> hasOrdinaryMission;
  for (const Row& row : table.tasks) {
    const bool special = row.dailyTask || row.endLocation || row.TakesThreeWins() ||
                         row.task == TaskType::KillBoss || row.task == TaskType::DeatchMatch;
    // The first access to a location creates it as false, and one ordinary mission turns it true
    // for good. A location with just a boss and a daily mission thus stays in the map as false and
    // is reported below.
    hasOrdinaryMission[row.idLocation] |= !special;
  }
  for (const auto& [location, has] : hasOrdinaryMission)
    rules.Require(has, "location {} has no ordinary mission", location);
}

void CheckTaskTables() {
  // The name serves the messages alone, while the table comes from GetConfigs by type. The two
  // must be kept in step by hand.
  CheckTable(LevelType::normal, "CNFTasksRelations", CheckCampaignRow);
  CheckTable(LevelType::newGame, "CNFTaskGamePlus", CheckGamePlusRow);
  CheckTable(LevelType::halloween, "CNFTasksHalloween", CheckEventRow);
  CheckTable(LevelType::bosscarIvent, "CNFTaskBossEvents", CheckEventRow);
  CheckTable(LevelType::zovorevad, "CNFTaskWasteland", CheckZovorevadRow);
  // CheckTable has already reported a missing campaign, so nothing is said here.
  if (const auto campaign = ConfigLoader::TaskRelations()) CheckCampaign(*campaign);
}

KV_CONTENT_CHECK(&CheckTaskTables);

}  // namespace
}  // namespace karvoss
