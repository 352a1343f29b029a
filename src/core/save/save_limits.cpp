/*
 * Pulls the loaded records back into range in two passes. First a walk over the type descriptions
 * clamps the ints of all eleven records to -1..20,000,000, whatever their meaning. Then a function
 * for each kind of record applies the tighter rules, most of them against the config tables. The
 * second pass relies on the first: it takes remainders and indexes with numbers that are already
 * bounded. Everything is changed in place, and records that have no table row are erased before
 * the code that looks up that row.
 */
#include "core/save/save_limits.h"

#include "core/app/man_game_manager.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/daily_tables.h"
#include "core/config/day_mission_tables.h"
#include "core/config/mine_tables.h"
#include "core/config/tasks_relations.h"
#include "core/save/achievements.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/levels.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"

namespace karvoss {
namespace {

using Save = ProgressCokies;

// Far beyond what play can reach, and small enough that sums of such numbers still fit an int.
constexpr int kLargestNumber = 20'000'000;
constexpr int kLastControlScheme = 2;

// In the save -1 means "none", and nothing means less.
void LimitNumbers(const TypeInfo& type, void* value) {
  // A stored -7 becomes -1 and 2,000,000,000 becomes 20,000,000. About a hundred such numbers can
  // be summed before an int overflows: 107 of them make 2,140,000,000.
  if (type.kind == TypeInfo::Kind::Int) {
    int& number = *static_cast<int*>(value);
    number = Clamp(number, -1, kLargestNumber);
  } else if (type.kind == TypeInfo::Kind::Record) {
    for (const FieldInfo& field : type.table().fields)
      field.Edit(value, [&](void* member) { LimitNumbers(*field.type, member); });
  } else if (!type.IsLeaf()) {
    // Containers are walked item by item, so ints in nested records and lists are reached too; an
    // empty one is passed over.
    for (size_t i = 0; i < type.size(value); ++i)
      type.visitItem(value, i, [&](void* item) { LimitNumbers(type.element(), item); });
  }
}

template <class... Records>
void LimitNumbersOf(Records&... records) {
  (LimitNumbers(TypeOf<Records>(), &records), ...);
}

// The general pass lets -1 through as "none". For a count or a balance that has no meaning, so
// here it becomes 0.
template <class... Counts>
void NotBelowZero(Counts&... counts) {
  ((counts = std::max(counts, 0)), ...);
}

void LimitShop(Save::Shop& shop) {
  // The car list must have its size before the rest runs: front() needs at least one car, and the
  // timers are checked against the final count.
  MANGameManager::SetSizeCarSave();
  NotBelowZero(shop.money, shop.premMoney, shop.bluePrintArmor, shop.bluePrintDamage, shop.bluePrintFuel,
               shop.bluePrintSpeed);
  // The first car is owned in every save, so the fallback to car 0 in LimitProgress lands on one
  // that the player has.
  shop.cars.front().bought = true;
  for (Save::Shop::Car& car : shop.cars) {
    for (int* level : {&car.armorProgress, &car.speedProgress, &car.damageProgress, &car.fuelProgress}) {
      *level = Clamp(*level, 0, Save::Shop::Car::kHighestLevel);
    }
    NotBelowZero(car.bluePrint, car.showStars, car.showUpgrade);
    // Only valid after `bluePrint` itself was raised to 0; with -1 the upper bound would lie below
    // the lower one.
    car.bluePrintShow = Clamp(car.bluePrintShow, 0, car.bluePrint);
  }
  // A timer stays only if it names one of the four stats and an existing car: with 6 cars, index 5
  // is kept and 6 is dropped.
  std::erase_if(shop.upgrades, [&](const auto& timer) {
    const bool isStat =
        timer->key == "Armor" || timer->key == "Damage" || timer->key == "Fuel" || timer->key == "Speed";
    return !isStat || timer->car < 0 || timer->car >= std::ssize(shop.cars);
  });
}

void LimitProgress(Save::ProgressGame& game) {
  for (int* car : {&game.choosenCar, &game.choosenNoBossCar}) {
    if (*car < 0 || *car >= std::ssize(ConfigLoader::CarUpgrade()->Cars)) *car = 0;
  }
  game.controls = Clamp(game.controls, 0, kLastControlScheme);
  for (float* volume : {&game.soundVolume, &game.musicVolume, &game.lastSoundVolume, &game.lastMusicVolume})
    *volume = Clamp01(*volume);
  // Fields that start at -1, such as `lastRandomBox` and `bossNotify`, are left out on purpose, so
  // that their "none" survives.
  NotBelowZero(game.countFuel, game.levelBossCarEvent, game.dayPlayZovorevad, game.wonZovorevadMission,
               game.winToday);
  for (int& showings : game.countShowMegapack) NotBelowZero(showings);
}

// A mission that its table no longer has can be neither played nor mended, and goes as a mine does.
void LimitMissions(LevelType type) {
  Save::Levels& list = Save::GetLevels(type);
  const SCRTasksRelations& table = *ConfigLoader::GetConfigs(type);
  std::set<int> seen;
  std::erase_if(list.levelTasks, [&](const auto& mission) {
    // The insertion fails for an id already seen, so the first of several missions with one id
    // stays: 3, 7, 3 leaves 3, 7.
    return !seen.insert(mission->id).second || !table.Task(mission->id);
  });
  // The row can be used unchecked in this loop, because missions without one were erased above.
  for (const auto& mission : list.levelTasks) {
    NotBelowZero(mission->countWon, mission->loses, mission->rewardBluePrint);
    if (!table.Task(mission->id)->dailyTask) mission->openProgress = 0;
  }
  int& runLength = list.saloonDayliTask.countInitMission;
  runLength = Clamp(runLength, 0, static_cast<int>(ConfigLoader::SaloonTask()->_reward.size()));
  // A run of length 0 cannot count as begun. An empty reward table forces the length to 0, and so
  // clears the flag too.
  if (runLength == 0) list.saloonDayliTask.initDayliMission = false;
}

// An index past the end of its table means its first row.
template <class Rows>
void WithinRows(int& index, const Rows& rows) {
  if (index < 0 || index >= std::ssize(rows)) index = 0;
}

// The fewest stages that a mission of that kind has anywhere in the week.
int StagesOf(SCRDailyMission::eTypeTask kind) {
  // Stays at the int maximum when no day has a mission of this kind, which the caller takes as "no
  // limit known".
  int stages = std::numeric_limits<int>::max();
  for (const auto& day : ConfigLoader::WeekMission()->days) {
    for (const SCRDailyMission::DailyMission& row : day.missions) {
      if (row.typeTask != kind) continue;
      // A stage needs both a reward and a needed value, so the shorter list counts: a
      // `countMission` of 5 with 4 rewards and 3 values gives 3.
      const auto listed = std::min(row.rewards.size(), row.needValue.size());
      stages = std::min({stages, row.countMission, static_cast<int>(listed)});
    }
  }
  return stages;
}

void LimitDays(Save::GameMission& day) {
  // `dayMissionExactor` must not be negative before the remainder below, which would then be a
  // negative index.
  NotBelowZero(day.gameDays, day.countOpenBox, day.dayMissionExactor);
  WithinRows(day.dayTask, ConfigLoader::WeekMission()->days);
  WithinRows(day.daydailyreward, ConfigLoader::DailyRewardNew()->listRewards);
  const auto& exactors = ConfigLoader::UniqueMission()->listMission;
  if (!exactors.empty()) {
    // The counter may run past the list and wraps round: with 7 missions, 9 means row 2.
    WithinRows(day.indexCoefExactor, exactors[day.dayMissionExactor % exactors.size()].needElements);
  }
  for (const auto& mission : day.AllGameMission) {
    NotBelowZero(mission->MyValues);
    const int stages = StagesOf(mission->typeMission);
    // With 0 stages the upper bound of an unfinished mission would be -1, and with no row in the
    // week there is nothing to measure against, so the count is left alone.
    if (stages == 0 || stages == std::numeric_limits<int>::max()) continue;
    // An unfinished mission is at one of its stages.
    mission->CountComplited = Clamp(mission->CountComplited, 0, mission->isComplete ? stages : stages - 1);
  }
  NotBelowZero(Save::HalloweenEvent().playDayEvent);
}

// An achievement is known to the games service by the name that its place in the record gives it.
void LimitAchievements(Save::Achievements& achievements) {
  using Item = Save::Achievements::AchievementItem;
  // A freshly made record supplies the right names. Only the name is copied, so the player's
  // progress in each achievement stays. The casts hold only while every field of the record is an
  // AchievementItem.
  const Save::Achievements usual;
  for (const FieldInfo& field : TypeOf<Save::Achievements>().table().fields) {
    field.Read(&usual, [&](const void* fresh) {
      field.Edit(&achievements,
                 [&](void* kept) { static_cast<Item*>(kept)->name = static_cast<const Item*>(fresh)->name; });
    });
  }
}

void LimitMines(Save::Mine& mines) {
  const auto rowOf = [](const auto& mine) {
    return FindBy(SCRMineConfig::Instance()->items, &SCRMineConfig::MineItem::id, mine->idMine);
  };
  // Has to come before the clamping, which uses the found row without a check.
  std::erase_if(mines.items, [&](const auto& mine) { return !rowOf(mine); });
  for (const auto& mine : mines.items)
    mine->upgrade = Clamp(mine->upgrade, 0, static_cast<int>(rowOf(mine)->upgradeValue.size()));
}

}  // namespace

void BringSaveWithinLimits() {
  LimitNumbersOf(Save::shop(), Save::progressGame(), Save::levels(), Save::levelNGPlus(),
                 Save::levelBossCar(), Save::zovorevad(), Save::achivs(), Save::Daily(), Save::gamesMission(),
                 Save::HalloweenEvent(), Save::Mines());
  LimitShop(Save::shop());
  LimitProgress(Save::progressGame());
  // Halloween is not named here, since GetLevels would give the main campaign's list again.
  for (const LevelType type :
       {LevelType::normal, LevelType::newGame, LevelType::bosscarIvent, LevelType::zovorevad})
    LimitMissions(type);
  LimitAchievements(Save::achivs());
  LimitDays(Save::gamesMission());
  LimitMines(Save::Mines());
}

}  // namespace karvoss
