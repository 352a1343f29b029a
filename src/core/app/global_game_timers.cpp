// The two timers of GlobalGame: fuel, and the saloon's daily missions.

#include "core/app/global_game.h"
#include "core/remote/kv_game_config.h"
#include "core/remote/kv_prices.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "devtools/debug/debug_facade.h"
#include "platform/input/input.h"
#include "platform/maths/random.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

// The limit includes the daily missions that are already open.
constexpr int kMostDailyOffers = 3;

ProgressCokies::ProgressGame& Progress() { return ProgressCokies::progressGame(); }

// Opens up to `wanted` random daily missions that are not yet active. With 5 wanted and 1 open,
// min(5, 3 - 1) gives 2. The list is a copy, so erasing a pick keeps it from being drawn twice
// without shortening the campaign's own list.
void OfferDailyMissions(ProgressCokies::Levels& campaign, int wanted) {
  auto closed = campaign.levelTasks;
  std::erase_if(closed, [](const auto& mission) { return !mission->IsDaily() || mission->activatedLevel; });
  for (int left = std::min(wanted, kMostDailyOffers - campaign.GetOpenDayliTask());
       left > 0 && !closed.empty(); --left) {
    const auto pick = closed.begin() + Random::Range(0, static_cast<int>(closed.size()));
    ProgressCokies::Levels::LevelsItem& mission = **pick;
    mission.isOpen = false;
    mission.activatedLevel = mission.tookThePrize = mission.winRewardSalon = true;
    closed.erase(pick);
  }
}

}  // namespace

bool GlobalGame::IsTankFull() const { return static_cast<float>(Progress().countFuel) >= maxCapacity; }
float GlobalGame::TimeLeft() const { return IsTankFull() ? 0 : cooldown - _time; }
// The endless tank is tested here as well as the full one, because its fuel count may be below the
// capacity.
float GlobalGame::ProggressFill() const {
  return IsTankFull() || Progress().InfinityFuel ? 1 : _time / cooldown;
}

// Computed afresh from the configured base, so repeated calls do not add up. A base of 20 with 5
// for each car and 3 cars bought gives 35.
void GlobalGame::UpdateMaxCapacity() {
  const auto owned = std::ranges::count_if(ProgressCokies::shop().cars, &ProgressCokies::Shop::Car::bought);
  maxCapacity = KVGameConfig::GetFuelConfig().at("Capacity") + addFuel * static_cast<float>(owned);
}

// Resets the running seconds and the saved date together, since CheckRestore measures the absence
// from that date.
void GlobalGame::UpdateTimer() {
  _time = 0;
  Progress().prevTimeDecrease = Clock::UtcNow();
}

bool GlobalGame::SetFuel(int count, std::string_view reason, std::string_view location) {
  // Read before the count changes: the first spend from a full tank has to start a new period.
  const bool wasFull = IsTankFull();
  // Spending the exact remainder is allowed and leaves 0.
  const bool affordable = Progress().countFuel + count >= 0;
  if (affordable) {
    // The count is negative here, so subtracting it raises the figures: a call with -4 adds 4 to
    // both counts of fuel used. Added fuel leaves them alone.
    if (count < 0) {
      ProgressCokies::Daily().fuelUsed.count -= count;
      ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::FuelUsed)->MyValues -= count;
    }
    Progress().countFuel += count;
    KVPrices::AddFuelPack(count, reason, location);
    RefreshTopBar();
    ProgressCokies::Commit();
  }
  // The time that a tank stood full earns nothing.
  if (wasFull || IsTankFull()) UpdateTimer();
  return affordable;
}

void GlobalGame::GiveBackFuel(int count, std::string_view reason, std::string_view location) {
  // A new day may have set the counts back meanwhile.
  for (int* used :
       {&ProgressCokies::Daily().fuelUsed.count,
        &ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::FuelUsed)->MyValues})
    *used = std::max(*used - count, 0);
  // Comes after the counts are lowered, so that the Commit in SetFuel follows both changes. A
  // positive count does not touch the counts of fuel used.
  SetFuel(count, reason, location);
}

// Credits the time for which the game was closed or in the background. A clock set back takes fuel away.
void GlobalGame::CheckRestore() {
  // Must come first, since both the test for a full tank and the upper bound of the refill use the
  // capacity.
  UpdateMaxCapacity();
  ProgressCokies::ProgressGame& game = Progress();
  // A tank filled beyond its capacity is skipped, because the clamp below would cut it down.
  if (!IsTankFull()) {
    const DateTime now = Clock::UtcNow();
    const double elapsed = (now - game.prevTimeDecrease).TotalSeconds();
    // With a cooldown of 150, an absence of 400 seconds gives 2 units and leaves 100 seconds in
    // `_time`. The saved date is then put 100 seconds before now, so the started period is neither
    // lost nor credited twice.
    const double units = std::trunc(elapsed / cooldown);
    const int restored = Clamp(TruncateToInt(game.countFuel + units), 0, TruncateToInt(maxCapacity));
    KVPrices::AddFuelPack(restored - game.countFuel, "Restore", "Start");
    game.SetCountFuel(restored);
    _time = static_cast<float>(elapsed - units * cooldown);
    game.prevTimeDecrease = now.AddSeconds(-_time);
  }
  if (IsTankFull()) _time = 0;
}

void GlobalGame::RegenerateFuel() {
  // The developer's keys. A player's keyboard is not theirs: it would hand out fuel, and a caption typed in
  // the garage would change the tank.
  if (Norvane::DebugModule::DebugFacade::IsMade()) {
    if (Input::KeyPressed(Key::U)) SetFuel(-1, "Testing", "Globally");
    if (Input::KeyPressed(Key::I)) SetFuel(1, "Testing", "Globally");
  }
  if (IsTankFull()) return;
  // Adds at most one unit in a frame. Longer gaps are credited by CheckRestore.
  if (_time > cooldown) {
    Progress().SetCountFuel(Progress().countFuel + 1);
    KVPrices::AddFuelPack(1, "Restore", "Globally");
    UpdateTimer();
    RefreshTopBar();
  }
  _time += Time::UnscaledDelta();
}

void GlobalGame::SetRandomOpenDailyTask() {
  // A reference, so the assignment below writes to the progress itself. On a first run the date is
  // set to now and the absence comes out as zero.
  DateTime& since = Progress().timeDailyTask;
  if (since.IsUnset()) since = Clock::UtcNow();
  _timeDailyTask = (Clock::UtcNow() - since).TotalSeconds();
  CheckDailyTasks();
}

void GlobalGame::CheckDailyTasks() {
  ProgressCokies::Levels& campaign = ProgressCokies::levelSave();
  // Five hours make 5 / 2 = 2 periods, and the odd hour is dropped when the timer restarts. A
  // negative number, after the clock was set back, offers nothing but restarts the timer too.
  const int periods = TruncateToInt(TimeSpan::FromSeconds(_timeDailyTask).TotalHours() / TIMEDAILY);
  // Returns without a reset, so the time goes on adding up until a mission can be offered.
  if (periods == 0 || campaign.saloonDayliTask.initDayliMission) return;
  OfferDailyMissions(campaign, periods);
  _timeDailyTask = 0;
  Progress().timeDailyTask = Clock::UtcNow();
}

}  // namespace karvoss
