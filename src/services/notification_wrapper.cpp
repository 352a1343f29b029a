/*
 * Turns the save's timers into delayed notifications. When focus is lost, one method for each kind
 * of reminder works out a delay in seconds from saved progress or the clock, and schedules nothing
 * if its timer is not running. The delay then passes through Remind, which looks up the text, to
 * ScheduleNotification. The reminders for offers and special cars are not part of that set, so
 * after a change of focus they are gone until they are asked for again.
 */
#include "services/notification_wrapper.h"

#include "core/app/global_game.h"
#include "core/config/config_loader.h"
#include "core/config/mine_tables.h"
#include "core/config/tasks_relations.h"
#include "core/remote/kv_game_config.h"
#include "core/save/game_mission.h"
#include "core/save/levels.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "core/text/man_localization_manager.h"
#include "platform/maths/random.h"
#include "platform/scene/search.h"
#include "platform/services/notifier.h"
#include "platform/services/services.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr int kChannels = 14;
constexpr int kLowFuel = 10;      // Units.
constexpr int kMorningHour = 10;  // Local time.
constexpr int kChestsADay = 3;
// An index counted from zero, used in both ActiveMegapacks and TimeCloseMegaPack.
constexpr size_t kRemindedOffer = 1;
constexpr double kWaitingBossDelay = 7200;  // Seconds.
constexpr double kWaitingChestDelay = 600;

const CodeText kBossText{"The boss is near! Time to finish him!"};
const CodeText kChestText{"Open your chest, before it disappears!"};
const CodeText kCarBuiltText{"Your car is ready to build. Let's go!!!"};
const CodeText kFuelText{"Fuel refilled. Let`s go!"};
const CodeText kUpgradeText{"Car upgrade is done. Time for battle!"};
const CodeText kMinesText{"Your mines are full. Take the reward now!"};
const CodeText kTryCarText{"Let’s try out your upgraded car!"};
const CodeText kOfferText{"Temporary offer, remained * min."};

std::string ChannelOf(int id) { return fmt::format("channel{}", id); }
double SecondsUntil(DateTime utc) { return (utc - Clock::UtcNow()).TotalSeconds(); }

// Both times are local. At 20:00, one day ahead gives 14 hours, or 50400 seconds. Zero days ahead
// turns negative once ten o'clock has passed, so a caller has to check the hour first.
double SecondsUntilMorning(int daysAhead) {
  return (Clock::Today().AddDays(daysAhead).AddHours(kMorningHour) - Clock::LocalNow()).TotalSeconds();
}

// Keeps the shortest of the waits that are still running.
void KeepSoonest(std::optional<double>& soonest, double seconds) {
  // Waits of -5, 90 and 40 take the result from empty to 90 and then to 40. If no wait is still
  // running it stays empty, which callers take to mean that there is nothing to announce.
  if (seconds > 0 && (!soonest || seconds < *soonest)) soonest = seconds;
}

// A boss is waiting once its level has been activated but neither won nor rewarded. The task type
// is tested first, so that only the ids of boss tasks are looked up among the levels.
bool IsWaitingBoss(const SCRTasksRelations::TaskItem& task) {
  if (task.task != TaskType::KillBoss) return false;
  const auto level = ProgressCokies::levels().GetLevelByID(task.id);
  return level->activatedLevel && !level->won && !level->tookThePrize && !level->winRewardSalon;
}

}  // namespace

Ref<NotificationWrapper> NotificationWrapper::Instance() {
  return PersistentInstance<NotificationWrapper>("__Notification manager");
}

Routine NotificationWrapper::RequestAuthorization() { co_await NextFrame(); }

void NotificationWrapper::InitAndroid() {
  for (int id = 0; id < kChannels; ++id) {
    // ScheduleNotification builds its channel names with the same ChannelOf, so kChannels has to
    // stay above the highest reminder number, which is 13.
    Services::Get<Notifier>().RegisterChannel(
        {ChannelOf(id), fmt::format("Default channel {}", id), "Generic notifications"});
  }
}

void NotificationWrapper::ScheduleNotification(int id, const std::string& text, int delaySeconds) {
  Services::Get<Notifier>().Schedule(
      {ChannelOf(id), TITLENAME, text, Clock::LocalNow().AddSeconds(delaySeconds), "icon_0", "icon_1"});
}

// The fraction of a second is dropped, so 59.9 becomes 59. A caller that must not be early rounds
// up before it calls.
void NotificationWrapper::Remind(int id, const CodeText& key, double delaySeconds) {
  ScheduleNotification(id, MANLocalizationManager::GetWord(key), TruncateToInt(delaySeconds));
}

void NotificationWrapper::CancelAllNotifications() { Services::Get<Notifier>().CancelAll(); }
void NotificationWrapper::CancelNotificationByID(int id) { Services::Get<Notifier>().Cancel(id); }

void NotificationWrapper::OnFocus(bool focused) {
  CancelAllNotifications();
  if (focused) return;
  FuelNotification();
  BossIsNear();
  BossActive();
  SetNotificationOpenFirstChest();
  SetNotificationUpgrade();
  SetNotificationOpenNextBox();
  SetNotificationReadyToBuild();
  SetNotificationMineFilled();
}

void NotificationWrapper::FuelNotification() {
  const int fuel = ProgressCokies::progressGame().countFuel;
  if (fuel > kLowFuel) return;
  const Ref<GlobalGame> game = GlobalGame::Instance();
  // The next unit needs only what is left of the running cooldown, and each one after it a whole
  // cooldown. With a capacity of 20, 8 units in the tank, 100 seconds left and a cooldown of 300,
  // that is 100 + 300 * 11 = 3400 seconds until the tank is full.
  const float unitsAfterNext =
      static_cast<float>(TruncateToInt(game->maxCapacity)) - static_cast<float>(fuel) - 1;
  Remind(IDFUELTANK, kFuelText, game->TimeLeft() + game->Cooldown() * unitsAfterNext);
}

void NotificationWrapper::BossIsNear() { Remind(IDBOSSISNEAR, kBossText, SecondsUntilMorning(2)); }

// Shares its number, and so its channel, with BossIsNear, but is due two hours after focus is lost
// instead of on the morning two days ahead, and needs at least one waiting boss.
void NotificationWrapper::BossActive() {
  if (std::ranges::any_of(ConfigLoader::TaskRelations()->tasks, &IsWaitingBoss))
    Remind(IDBOSSISNEAR, kBossText, kWaitingBossDelay);
}

void NotificationWrapper::SetNotificationOpenFirstChest() {
  // With no chest opened yet, leaving at 8:00 gives a reminder at ten today, 7200 seconds later.
  // Leaving at 11:00, or after a chest has been opened, moves it to ten tomorrow.
  const bool stillToday =
      ProgressCokies::gamesMission().countOpenBox == 0 && Clock::LocalNow().Hour() < kMorningHour;
  Remind(IDOPENFIRSTCHEST, kChestText, SecondsUntilMorning(stillToday ? 0 : 1));
}

void NotificationWrapper::SetNotificationUpgrade() {
  std::optional<double> soonest;
  // An upgrade ends at its start plus its total time. Several running upgrades give one reminder,
  // for the first to finish.
  for (const auto& timer : ProgressCokies::shop().upgrades) {
    if (!timer->ready) KeepSoonest(soonest, SecondsUntil(timer->timerStart.AddSeconds(timer->totalTime)));
  }
  if (soonest) Remind(IDUPGRADECOMPLETE, kUpgradeText, *soonest);
}

void NotificationWrapper::SetNotificationOpenNextBox() {
  const ProgressCokies::GameMission& chests = ProgressCokies::gamesMission();
  // With no chest opened, SetNotificationOpenFirstChest does the reminding, and after the third
  // there is none left to wait for today.
  if (chests.countOpenBox == 0 || chests.countOpenBox >= kChestsADay) return;
  const double wait = SecondsUntil(chests.openNextBox);
  // A chest that can already be opened gives a negative wait, and is brought up ten minutes from
  // now instead.
  const double delay = wait >= 0 ? std::trunc(wait) : kWaitingChestDelay;
  // The days compared are UTC days. At 23:55 UTC a delay of ten minutes lands on the next day, so
  // no reminder is set.
  if (Clock::UtcNow().AddSeconds(delay).Day() == Clock::UtcNow().Day())
    Remind(IDOPENNEXTCHEST, kChestText, delay);
}

void NotificationWrapper::SetNotificationReadyToBuild() {
  std::optional<double> soonest;
  for (const ProgressCokies::Shop::Car& car : ProgressCokies::shop().cars) {
    if (car.building) KeepSoonest(soonest, SecondsUntil(car.constructTime));
  }
  // Rounded up because Remind truncates: 90.2 seconds becomes 91, where 90 would announce the car
  // before it is finished.
  if (soonest) Remind(IDREADYTOBUILD, kCarBuiltText, std::ceil(*soonest));
}

void NotificationWrapper::SetNotificationMineFilled() {
  // The text speaks of all the mines, so this waits for the last open one to fill, not the first.
  // Mines that are already full have negative waits and never raise the zero, so when every open
  // mine is full nothing is scheduled.
  double longest = 0;
  for (const SCRMineConfig::MineItem& item : SCRMineConfig::Instance()->items) {
    const auto mine = ProgressCokies::Mines().GetMine(item.id);
    if (mine->isOpen)
      longest = std::max(longest, SecondsUntil(mine->lastPickup.AddHours(SCRMineConfig::kHoursToFill)));
  }
  if (longest > 0) Remind(IDMINECOMPLETE, kMinesText, longest);
}

void NotificationWrapper::TestNotification(float seconds) {
  ScheduleNotification(IDREADYTOBUILD, fmt::format("Notification test in {} seconds", FormatReal(seconds)),
                       TruncateToInt(seconds));
}

void NotificationWrapper::SetNotificationTimeMegapacksMinut() { RemindOfOffer(5); }
void NotificationWrapper::SetNotificationTimeMegapacks() { RemindOfOffer(60); }

void NotificationWrapper::RemindOfOffer(int minutesBefore) {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  // Either list may be too short to hold this offer, so both sizes are checked before the indexing
  // below.
  if (progress.ActiveMegapacks.size() <= kRemindedOffer ||
      progress.TimeCloseMegaPack.size() <= kRemindedOffer)
    return;
  // For an offer that closes in 50 minutes, the five-minute reminder is due in 45 minutes, or 2700
  // seconds. The one for sixty minutes would lie ten minutes in the past and is skipped.
  const double delay = SecondsUntil(progress.TimeCloseMegaPack[kRemindedOffer].AddMinutes(-minutesBefore));
  if (!progress.ActiveMegapacks[kRemindedOffer] || delay <= 0) return;
  const std::string text = FillIn(MANLocalizationManager::GetWord(kOfferText), minutesBefore);
  ScheduleNotification(IDTIMESPECIAL, text, TruncateToInt(delay));
}

void NotificationWrapper::BossCarNotification() {
  const auto& cars = ProgressCokies::shop().cars;
  std::optional<double> soonest;
  int first = 0;
  for (size_t index = 0; index < cars.size(); ++index) {
    // A change in soonest shows that this car now has the shortest wait, so its index is kept for
    // the fuel check below. On a tie the earlier car stays.
    const std::optional<double> before = soonest;
    if (cars[index].isSpecialCar && cars[index].bought)
      KeepSoonest(soonest, SecondsUntil(cars[index].timeNextPlay));
    if (soonest != before) first = static_cast<int>(index);
  }
  if (!soonest) return;
  // Estimates the fuel at the moment the car is rested, at one unit for each cooldown, rounded to
  // the nearest. With 5 units, a wait of 1000 seconds and a cooldown of 300, that is 5 + 3 = 8, so
  // a car that needs 9 gets no reminder.
  const int fuelByThen =
      ProgressCokies::progressGame().countFuel + RoundToInt(*soonest / GlobalGame::Instance()->Cooldown());
  if (fuelByThen < KVGameConfig::GetNeedFuel(first)) return;
  Remind(IDBOSSCARCOMPLETE, Random::Range(0, 2) == 0 ? kCarBuiltText : kTryCarText, *soonest);
}

}  // namespace karvoss
