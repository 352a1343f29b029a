// Has the autopilot play every entry of every mission with a car that fits its place in the campaign.
#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/helpers/helpers.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission/level/level_reader.h"
#include "mission/objectives/mission_record.h"
#include "tool/play/autopilot.h"
#include "tool/play/playthrough.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

using Row = SCRTasksRelations::TaskItem;

constexpr double kLongestMission = 300;  // Real seconds.
constexpr float kSurvivalGoal = 60;      // Seconds of game time.
constexpr int kMissionsALocation = 8;
constexpr int kMissionsWithoutUpgrades = 5;
constexpr int kHighestLevel = ProgressCokies::Shop::Car::kHighestLevel;
constexpr int kLastBossCar = 9;
constexpr int kTriesToWin = 3;  // As many losses running stop the campaign's player.

struct Options {
  std::string table;
  int from = 0;
  int to = std::numeric_limits<int>::max();
  int entry = -1;
  bool gasOnly = false;
} options;

struct Run {
  LevelType type;
  const Row* row;
  int entry;
};

// Rows do not survive a restart, so a run is named by numbers and its row looked up after each one.
struct RunName {
  LevelType type;
  int id;
  int entry;
};

Run Resolve(const RunName& name) {
  return {name.type, ConfigLoader::GetConfigs(name.type)->Task(name.id), name.entry};
}

struct Outfit {
  int car = 0;
  int level = 0;
};

// The levels to which a player who spends what they earn has upgraded the location's car at a story mission's
// first try: a level every two missions, from the bare car that each location brings.
int LevelsReached(const Row& row) {
  if (row.id < kMissionsWithoutUpgrades) return 0;
  return std::min(row.id % kMissionsALocation / 2, kHighestLevel);
}

// Each location is met with the car that the one before gave. A mission must be won with a level more than a
// player has at the first try, which one lost try and its wait bring; a replay comes after a win whose
// rewards have been spent meanwhile. The first five missions need no upgrade.
Outfit FittingCar(const Run& run) {
  const Row& row = *run.row;
  if (options.gasOnly) return {};
  if (row.onlyOneCar) return {row.needCar, 2};
  if (run.type == LevelType::zovorevad) return {Helpers::ATOMCAR, 2};
  if (run.type == LevelType::newGame) return {kLastBossCar, kHighestLevel};
  if (run.type == LevelType::halloween) return {1, std::min(2 + run.entry / 2, kHighestLevel)};
  const bool isStory = !row.dailyTask && row.task != TaskType::DeatchMatch;
  if (!isStory) return {row.idLocation - 1, std::min(1 + (run.entry + 1) / 2, kHighestLevel)};
  const int spare = row.id < kMissionsWithoutUpgrades ? 0 : 1;
  return {row.idLocation - 1, std::min(LevelsReached(row) + spare + run.entry, kHighestLevel)};
}

void PrepareSave(const Run& run) {
  ProgressCokies::ProgressGame& game = ProgressCokies::progressGame();
  game.TutorialPassed = game.takeTutorialBoosters = true;
  game.usedRevives = 1;  // No free revive: the mission must be won without one.
  game.PlayGamePlus = run.type == LevelType::newGame;
  // The first mission has a tank of twice the size and the second free boosters, but only the first time.
  const bool isNewGame = run.type == LevelType::normal && run.entry == 0;
  for (const int id : {0, 1})
    ProgressCokies::levelSave().GetLevelByID(id)->won = !isNewGame || id < run.row->id;
  if (const Saved<MissionRecord> record = RecordOf(*run.row, run.type)) record->rewardBluePrint = run.entry;
  ProgressCokies::HalloweenEvent().playDayEvent = run.entry;

  const Outfit outfit = FittingCar(run);
  game.choosenCar = outfit.car;
  ProgressCokies::shop().cars.at(outfit.car).bought = true;
  ProgressCokies::shop().cars.at(outfit.car).SetAllLevels(outfit.level);
}

// Returns what is to be printed, and throws when the run fails.
std::string Play(const Run& run) {
  Playthrough::BeginWith("Empty");
  Playthrough::Step();
  PrepareSave(run);
  if (!Autopilot::StartMission(run.row->id, run.type)) throw Failure("it does not start");
  const bool isSurvival = run.row->task == TaskType::DeatchMatch;
  const auto hasLasted = [&] {
    return isSurvival && MANBaseManager::Instance().As<MANRaceManager>()->TimeElapsed() > kSurvivalGoal;
  };
  const Autopilot::Report report =
      Autopilot(options.gasOnly ? Autopilot::Style::GasOnly : Autopilot::Style::Fighter)
          .Drive(kLongestMission, hasLasted);

  const bool passed = isSurvival ? report.seconds > kSurvivalGoal : report.verdict && report.verdict->won;
  const std::string ending = passed           ? (isSurvival ? "lasted" : "won")
                             : report.verdict ? EnumName(report.verdict->reason)
                                              : "unfinished";
  const std::string line =
      fmt::format("{:<13} {:>4.0f} s {:>3} kills {:>4} coins  health {:>3}%  fuel {:>3}%", ending,
                  report.seconds, report.kills, report.coins, report.healthPercent, report.fuelPercent);
  if (!passed) throw Failure("{}", line);
  return line;
}

std::vector<RunName> ChosenRuns() {
  std::vector<RunName> runs;
  for (const LevelType type : EnumValues<LevelType>()) {
    if (!options.table.empty() && EnumName(type) != options.table) continue;
    std::set<std::string> files;
    for (const Row& row : ConfigLoader::GetConfigs(type)->tasks) {
      // Rows that share a level file in Zovorevad also share their car, and so would play alike.
      const bool isRepeat =
          type == LevelType::zovorevad && !files.insert(row.xmlLoad + EnumName(row.task)).second;
      if (row.id < options.from || row.id > options.to || isRepeat) continue;
      const int entries = type == LevelType::zovorevad ? 1 : int(XMLLevelRead::LoadLevel(row.xmlLoad).size());
      for (int entry = 0; entry < entries; ++entry) {
        if (options.entry < 0 || options.entry == entry) runs.push_back({type, row.id, entry});
      }
    }
  }
  if (runs.empty()) throw Failure("no mission fits the options");
  return runs;
}

// A mission that the fitting car loses now and then is what makes a player replay one in three; it must not
// take more tries than make a player give up.
std::string PlayUntilWon(const RunName& name) {
  for (int tries = 1;; ++tries) {
    try {
      return fmt::format("{}  at try {}", Play(Resolve(name)), tries);
    } catch (const Failure&) {
      if (tries == kTriesToWin) throw;
      Playthrough::StartAfresh();
    }
  }
}

void PlayMissions() {
  const std::vector<RunName> names = ChosenRuns();
  int failures = 0;
  for (const RunName& name : names) {
    Playthrough::StartAfresh();
    const Run run = Resolve(name);
    fmt::print("{:<12} {:>4} entry {} {:<17} car {:>2}/{}  ", EnumName(run.type), name.id, run.entry,
               EnumName(run.row->task), FittingCar(run).car, FittingCar(run).level);
    try {
      fmt::print("{}\n", PlayUntilWon(name));
    } catch (const Failure& failure) {
      fmt::print("{}  FAILED\n", failure.what());
      ++failures;
    }
    std::fflush(stdout);
  }
  if (failures > 0) throw Failure("{} of {} runs failed", failures, names.size());
}

KV_TOOL_COMMAND({.name = "missions",
                 .help = "Let the autopilot play every entry of every mission",
                 .options = {{"--table", &options.table,
                              "Only normal, newGame, halloween, bosscarIvent or zovorevad"},
                             {"--from", &options.from, "The lowest mission id"},
                             {"--to", &options.to, "The highest mission id"},
                             {"--entry", &options.entry, "Only this entry of each level file"},
                             {"--gas-only", &options.gasOnly, "Only hold the gas, in the starter car"}},
                 .run = &PlayMissions});

}  // namespace
}  // namespace karvoss
