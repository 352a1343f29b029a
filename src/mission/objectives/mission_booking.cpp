/*
 * Turns the outcome of a mission into changes to the save: achievements, daily counters,
 * blueprints, unlocked levels and car cooldowns, with analytics and leaderboard calls in between.
 * Book runs the steps in a fixed order, because several of them read the mission's record before
 * or after another step changes it. BookEventWin needs the old won flag, ChangeManipulation sets
 * it, and CheckBossCarEvent needs the new one. A mission without a record still books its kills,
 * coins and achievements, while the record's own counters are skipped.
 */
#include "mission/objectives/mission_booking.h"

#include "core/app/global_game.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/achievements.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission/level/level_builder.h"
#include "platform/time/clock.h"
#include "services/analytics_manager.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

using enum MANLevelBuilder::ETypeConfigLevel;
using Objective = MANTaskManager::eTypeTask;
using DayMission = SCRDailyMission::eTypeTask;

constexpr int kLastBoxStep = ProgressCokies::Levels::kLastBoxStep;

void Count(DayMission kind) { ++ProgressCokies::gamesMission().GetMission(kind)->MyValues; }

void GiveBlueprint(int car) {
  ProgressCokies::Shop::Car& saved = ProgressCokies::shop().cars.at(car);
  // The count stops at the car's CountBluePrint: with a limit of 10, a saved 9 becomes 10, and a
  // further blueprint is dropped.
  if (saved.bluePrint < ConfigLoader::CarUpgrade()->Cars.at(car).CountBluePrint)
    saved.SetBluePrint(saved.bluePrint + 1);
}

void GiveBlueprintUnlessBuilt(int car) {
  const ProgressCokies::Shop::Car& saved = ProgressCokies::shop().cars.at(car);
  if (!saved.bought && !saved.building) GiveBlueprint(car);
}

// The garage car that the mission was played with; none when the mission lends its own.
std::optional<int> CarInPlay(const SCRTasksRelations::TaskItem& task,
                             MANLevelBuilder::ETypeConfigLevel type) {
  // An empty result makes RestTheCar return early, so neither a lent car nor a test scene starts a
  // cooldown.
  if (task.customCars || MANLevelBuilder::testScene) return std::nullopt;
  return type == zovorevad ? Helpers::ATOMCAR : ProgressCokies::progressGame().choosenCar;
}

std::string AnalyticsSuffix(MANLevelBuilder::ETypeConfigLevel type) {
  switch (type) {
    case newGame: return "_GP";
    case bosscarIvent: return "_Events";
    // playDayEvent counts from 0, so a value of 0 is reported as _Halloween_1.
    case halloween: return fmt::format("_Halloween_{}", ProgressCokies::HalloweenEvent().playDayEvent + 1);
    case zovorevad: return "_Zovorevad";
    case normal: break;
  }
  return "";
}

}  // namespace

// Win counts from kLastBoxStep upward share the id -1, which is also what a mission without a
// record reports.
std::string ChestId(int wins) { return std::to_string(wins < kLastBoxStep ? wins : -1); }

int MissionBooking::BoxStep() const { return record_ ? record_->rewardBluePrint : kLastBoxStep; }

void MissionBooking::Book() {
  // ChangeManipulation compares this counter with kLastBoxStep, so the current win has to be in it
  // by then. Daily missions do not advance it.
  if (result_.won && record_ && !task_.dailyTask) ++record_->rewardBluePrint;
  ChangeAchievment();
  ProgressCokies::progressGame().countKills += result_.kills;
  ProgressCokies::progressGame().score += result_.coins;
  // Has to run before ChangeManipulation sets record_->won; afterwards a first win could not be
  // told from a repeat.
  if (result_.won) BookEventWin();
  if (record_) ChangeManipulation();
  // Runs after the totals have grown, so the leaderboards get this mission's kills and coins, but
  // before CountResult, so chest_id reflects the wins before this one.
  ChangeAnaliticks();
  CountResult();
  if (result_.won && type_ == bosscarIvent) CheckBossCarEvent();
  RestTheCar();
}

void MissionBooking::CloseDailyTask() {
  if (!task_.dailyTask || !record_) return;
  // The won flag and rewardBluePrint keep their values; the win count restarts at 0.
  record_->isOpen = false;
  record_->countWon = 0;
}

void MissionBooking::ChangeAchievment() const {
  ProgressCokies::Achievements& achievements = ProgressCokies::achivs();
  // These achievements count missions and not kills: three ram kills in one mission add 1.
  if (result_.ramKills > 0) achievements.RoadRoller.IncreaseValue(1);
  if (result_.rocketKills > 0) {
    achievements.Rocket1.IncreaseValue(1);
    achievements.Rocket2.IncreaseValue(1);
  }
  // The objective as played decides here, so a boss level that was replayed as a plain race is not
  // booked as another boss win.
  if (result_.won && result_.objective == Objective::KillBoss) BookBossWin();
  if (result_.won && result_.objective == Objective::Support) {
    for (auto* defend : {&achievements.Defend1, &achievements.Defend2, &achievements.Defend3})
      defend->IncreaseValue(1);
    Count(DayMission::WinConvoi);
  }
}

void MissionBooking::BookBossWin() const {
  ++ProgressCokies::progressGame().countKillBoss;
  ProgressCokies::progressGame().ShowRateUs = true;
  ProgressCokies::Achievements& all = ProgressCokies::achivs();
  const std::array bosses = {&all.Boss1, &all.Boss2, &all.Boss3, &all.Boss4, &all.Boss5};
  // bossOrder counts from 1, so 3 picks Boss3 at index 2. Outside 1 to 5 the boss total and
  // ShowRateUs have already been updated, but the daily counter and the achievements stay as they
  // were.
  if (task_.bossOrder < 1 || task_.bossOrder > std::ssize(bosses)) return;
  Count(DayMission::KillBoss);
  bosses[task_.bossOrder - 1]->IncreaseValue(1);
}

void MissionBooking::BookEventWin() const {
  // Halloween missions have no record, so this branch must not touch record_. Its rewards come
  // with each win, whereas the other two branches pay for the first win alone.
  if (type_ == halloween) {
    ProgressCokies::HalloweenEvent().OpenNextLevel(task_.id);
    if (task_.task == Objective::KillBoss) GiveBlueprint(Helpers::HALLOWEENEVENTCAR);
  } else if (type_ == bosscarIvent && !record_->won) {
    GiveBlueprintUnlessBuilt(Helpers::BOSSEVENTCAR);
  } else if (type_ == zovorevad && !record_->won) {
    ++ProgressCokies::progressGame().wonZovorevadMission;
    ++ProgressCokies::progressGame().winToday;
    GiveBlueprintUnlessBuilt(Helpers::ATOMCAR);
  }
}

void MissionBooking::ChangeManipulation() {
  // Or-ing keeps an earlier win when a later attempt is lost.
  record_->won |= result_.won;
  ProgressCokies::progressGame().lastid = task_.id;
  ProgressCokies::progressGame().lastResult = result_.won;
  if (!result_.won) return;
  const bool needsThreeWins = task_.task == Objective::RescueFriend || task_.task == Objective::TheftAuto;
  // RescueFriend and TheftAuto open what follows once rewardBluePrint has reached kLastBoxStep;
  // other tasks do so on any win.
  if (!needsThreeWins || record_->rewardBluePrint >= kLastBoxStep) UnlockSuccessors();
  if (task_.dailyTask) ++ProgressCokies::levelSave().saloonDayliTask.countWin;
}

void MissionBooking::UnlockSuccessors() {
  record_->winRewardSalon = true;
  record_->activatedLevel = false;
  ProgressCokies::GetLevels(type_).CheckActivatedAfterWon(record_->id, type_);
  if (type_ == normal) ProgressCokies::Mines().CheckOpenMine(task_.id);
}

void MissionBooking::ChangeAnaliticks() const {
  GlobalGame::LogEvent("Mission_Complete", {{"mission_id", std::to_string(task_.indexMission)},
                                            {"chest_id", ChestId(record_ ? record_->countWon : kLastBoxStep)},
                                            {"result", result_.won ? "Win" : "Lost"}});
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  // Mission 7 is labelled 007, or 2_7 for zovorevad when dayPlayZovorevad is 2.
  const std::string label = type_ == zovorevad
                                ? fmt::format("{}_{}", progress.dayPlayZovorevad, task_.indexMission)
                                : fmt::format("{:03}", task_.indexMission);
  AnalyticsManager::Log_Event("Level_Result" + AnalyticsSuffix(type_), result_.won ? "Win" : "Lose", label);
  GameWrapper::LeaderboardKillsSubmit(progress.countKills);
  GameWrapper::LeaderboardHighscoreSubmit(progress.score);
}

void MissionBooking::CountResult() {
  // The conditional yields the field itself, so exactly one of the two counters goes up.
  if (record_) ++(result_.won ? record_->countWon : record_->loses);
  if (!result_.won) return;
  ++ProgressCokies::Daily().missionPassed.count;
  Count(DayMission::MissionPassed);
}

void MissionBooking::CheckBossCarEvent() const {
  // A reference, so the increment at the end changes the saved stage directly.
  int& stage = ProgressCokies::progressGame().levelBossCarEvent;
  const auto missions = SCRBossCarsEvents::GetTaskFromLevel(stage);
  const auto isWon = [](const SCRTasksRelations::TaskItem* mission) {
    return RecordOf(*mission, bosscarIvent)->won;
  };
  // all_of is true for an empty list, so without the first check a stage that has no missions
  // would be passed by any win in this event.
  if (!missions.empty() && std::ranges::all_of(missions, isWon)) ++stage;
}

// A special car cools down after every mission, won or lost, and the player is back in their usual car.
void MissionBooking::RestTheCar() const {
  const std::optional<int> car = CarInPlay(task_, type_);
  if (!car) return;
  ProgressCokies::Shop::Car& saved = ProgressCokies::shop().cars.at(*car);
  if (!saved.isSpecialCar || !saved.bought) return;
  // The cooldown is stored as a moment in UTC: a TimeReload of 30 puts it half an hour from now.
  saved.timeNextPlay = Clock::UtcNow().AddMinutes(ConfigLoader::CarUpgrade()->Cars.at(*car).TimeReload);
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  progress.choosenCar = progress.choosenNoBossCar;
}

}  // namespace karvoss
