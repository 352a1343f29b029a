/*
 * Keeps mission records in step with the mission tables and works out how far the player has come.
 * Each record carries its own copy of the row's openBy list. A win is crossed off in the records
 * of the whole table, and a record whose list runs empty is unlocked and the game saved. Records
 * are made on first lookup, so even a query of a location's progress may add some. The plain
 * counts, in contrast, see only the records that exist.
 */
#include "core/save/levels.h"

#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/save/progress_game.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

using Levels = ProgressCokies::Levels;
using Item = Levels::LevelsItem;
using Row = SCRTasksRelations::TaskItem;

const SCRTasksRelations& TableInPlay() {
  return *ConfigLoader::GetConfigs(ProgressCokies::progressGame().PlayGamePlus ? LevelType::newGame
                                                                               : LevelType::normal);
}

Saved<Item> AddRecord(Levels& list, Found<const Row> row) {
  // An id without a row gives nothing and adds no record.
  return row ? Append(list.levelTasks, {.id = row->id, .opensBy = row->openBy}) : nullptr;
}

void StartWith(Levels& list, const SCRTasksRelations& table) {
  list.levelTasks.clear();
  for (const Row& row : table.tasks) {
    // Rows that wait for another mission get no record yet; a later lookup makes it.
    if (row.openBy.empty()) list.GetLevelByID(row.id)->activatedLevel = true;
  }
}

void CrossOff(int wonId, Item& record, const Row& row) {
  // Nothing erased means that this win was not awaited or was crossed off before, so a repeated
  // win neither unlocks nor saves again. With opensBy {3, 5}, winning 3 leaves {5} and returns;
  // winning 5 then unlocks.
  if (std::erase(record.opensBy, wonId) == 0 || !record.opensBy.empty()) return;
  record.Unlock(row.task, row.dailyTask);
  GameWrapper::SaveGameSave();
}

int Sum(const Levels& list, FunctionRef<int(const Item&)> amount) {
  int sum = 0;
  for (const auto& record : list.levelTasks) sum += amount(*record);
  return sum;
}

// The missions of a location that count towards its progress at all.
std::vector<const Row*> StoryRows(const SCRTasksRelations& table, int location) {
  std::vector<const Row*> rows = FindAllBy(table.tasks, &Row::idLocation, location);
  std::erase_if(rows, [](const Row* row) { return row->dailyTask || row->task == TaskType::DeatchMatch; });
  return rows;
}

float Share(int part, int whole) {
  // A location without counted missions has progress 0 rather than a division by zero.
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// Splits missions three ways. An ordinary one is only activated. A DeatchMatch one that is not
// daily is opened at once. A daily one stays closed, with its box step and progress set to their
// end values.
void Item::Unlock(TaskType objective, bool daily) {
  const bool arena = objective == TaskType::DeatchMatch;
  activatedLevel = !arena && !daily;
  if (activatedLevel) return;
  // Neither has a reward waiting in the saloon.
  winRewardSalon = tookThePrize = true;
  isOpen = !daily;
  if (daily) {
    rewardBluePrint = kLastBoxStep;
    openProgress = 1;
  }
}

Saved<Item> Levels::GetLevelByID(int id) {
  const Saved<Item> found = FindBy(levelTasks, &Item::id, id);
  return found ? found : AddRecord(*this, ConfigLoader::TaskRelations()->Task(id));
}

Saved<Item> Levels::GetLevelByID(int id, LevelType type) {
  // The search ignores `type`, which only picks the table for a new record, so one list should
  // hold the ids of one table.
  if (const Saved<Item> found = FindBy(levelTasks, &Item::id, id)) return found;
  const Saved<Item> added = AddRecord(*this, ConfigLoader::GetConfigs(type)->Task(id));
  // The lookup without a type leaves this flag alone. Setting it here lets
  // OpenAllStartLevelBossCar activate its first missions by looking up each row.
  if (added) added->activatedLevel = added->opensBy.empty();
  return added;
}

void Levels::OpenAllStartLevels() { StartWith(*this, *ConfigLoader::TaskRelations()); }
void Levels::OpenAllStartLevelsGamePlus() { StartWith(*this, *ConfigLoader::TaskGamePlus()); }

void Levels::OpenAllStartLevelBossCar() {
  levelTasks.clear();
  for (const Row& row : ConfigLoader::TaskBossEvent()->tasks) GetLevelByID(row.id, LevelType::bosscarIvent);
}

void Levels::CheckActivatedAfterWon(int id) {
  // The lookup makes a missing record with its full opensBy list before the id is crossed off, so
  // a mission first met at this win can still unlock.
  for (const Row& row : TableInPlay().tasks) CrossOff(id, *GetLevelByID(row.id), row);
}

void Levels::CheckActivatedAfterWon(int id, LevelType type) {
  for (const Row& row : ConfigLoader::GetConfigs(type)->tasks) CrossOff(id, *GetLevelByID(row.id, type), row);
}

// Replays the recorded wins, which unlocks missions whose records are absent or still list a won
// id. Ids crossed off earlier are passed over.
void Levels::CheckAfterSave() {
  // The ids are gathered first because the replay may append to levelTasks, which would invalidate
  // a loop over it.
  std::vector<int> wonIds;
  for (const auto& record : levelTasks) {
    if (record->activatedLevel && record->won) wonIds.push_back(record->id);
  }
  for (const int id : wonIds) CheckActivatedAfterWon(id);
}

// Each won mission counts once, however often it was won; CountWonTotal adds up the repeats.
int Levels::CountWonLevels() const {
  return Sum(*this, [](const Item& item) { return item.won; });
}

int Levels::CountWinsLevels() const {
  return Sum(*this, [](const Item& item) { return item.IsSettled(); });
}

int Levels::CountWonTotal() const {
  return Sum(*this, [](const Item& item) { return item.countWon; });
}

int Levels::CountLosesTotal() const {
  return Sum(*this, [](const Item& item) { return item.loses; });
}

int Levels::GetOpenDayliTask() const {
  return Sum(*this, [](const Item& item) { return item.IsDaily() && item.activatedLevel; });
}

bool Levels::HasOpenedLevel() const { return std::ranges::any_of(levelTasks, &Item::isOpen); }

bool Levels::HasDeathMatchOpen() {
  return std::ranges::any_of(ConfigLoader::TaskRelations()->DeathMatchTasks(),
                             [this](const Row* row) { return GetLevelByID(row->id)->isOpen; });
}

float Levels::GetProgressLocation(int location) {
  int counted = 0;
  int won = 0;
  for (const Row* row : StoryRows(*ConfigLoader::TaskRelations(), location)) {
    if (row->task == TaskType::KillBoss || row->TakesThreeWins()) continue;
    ++counted;
    won += GetLevelByID(row->id)->won;
  }
  return Share(won, counted);
}

// Reads the table in play and reports the boss apart from the share. With 6 of 8 counted missions
// won the result is 0.75 whether the boss stands or not.
float Levels::GetProgressLocation(int location, bool& killedBoss, int& countMissions) {
  killedBoss = false;
  countMissions = 0;
  int won = 0;
  for (const Row* row : StoryRows(TableInPlay(), location)) {
    if (row->TakesThreeWins()) continue;
    if (row->task == TaskType::KillBoss || row->endLocation) {
      killedBoss = GetLevelByID(row->id)->won;
    } else {
      ++countMissions;
      won += GetLevelByID(row->id)->won;
    }
  }
  return Share(won, countMissions);
}

float Levels::GetProgressLocationFull(int location) {
  const std::vector<const Row*> rows = StoryRows(TableInPlay(), location);
  int wins = 0;
  // Wins above the limit are cut, so replays of one mission cannot stand in for another. With a
  // limit of 3, missions won 5 times and once give (3 + 1) / 6.
  for (const Row* row : rows) wins += std::min(GetLevelByID(row->id)->countWon, kWinsToComplete);
  return Share(wins, kWinsToComplete * static_cast<int>(rows.size()));
}

}  // namespace karvoss
