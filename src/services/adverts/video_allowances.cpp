/*
 * Keeps the counts of rewarded videos and the times at which they return. Load reads them from the
 * settings, RefreshAll brings them up to the clock, Count answers from them as they stand, and
 * Book takes one off. Count refreshes nothing, so a caller who needs the present state calls
 * RefreshAll first. No method here calls Save, so the owner has to do so for a change to outlast
 * the run.
 */
#include "services/adverts/video_allowances.h"

#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/save/levels.h"
#include "platform/maths/random.h"
#include "platform/storage/settings.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr int COUNTREVIVEAD = 2;
constexpr double kReviveWaitHours = 1;
constexpr int kUsualBoosterMinutes = 30;

constexpr const char* KEYDATE = "karvossRewardAdDate";
constexpr const char* KEYLASTREVIVE = "karvossReviveLastVideo";
constexpr const char* KEYDATEFREEBOOSTER = "karvossRewardAdBoosterDate";
constexpr const char* KEYREVIVEAVAILABLE = "karvossRewardAdRevive";
constexpr const char* KEYCHESTAVAILABLE = "karvossRewardAdChest";
constexpr const char* KEYSKIPBOSSCAR = "karvossSkipBossCar";
constexpr const char* KEYREWARDAVAILABLE = "karvossRewardAdRew";
constexpr const char* CHESTTIMENEXTAD = "karvossResetChest";
constexpr const char* BOSSCARTIMEREFRASH = "karvossResetCar";
constexpr const char* NEXTTIMEVIDEOREWARD = "karvossNextResetReward";
constexpr const char* COUNTREWARDGOLD = "karvossGoldReward";
constexpr const char* NEXTTIMEVIDEOREWARDGOLD = "karvossTimeGoldReward";
constexpr const char* NEXTTIMEVIDEOX2FINISH = "karvossTimeNextx2Video";

// The fallback also stands in for a text that is no date.
DateTime StoredTime(const char* key, DateTime fallback) {
  return DateTime::TryParse(Settings::GetString(key)).value_or(fallback);
}

std::string Today() { return Clock::UtcNow().Format("yyyyMMdd"); }

// The wait is in minutes and is drawn anew on each call.
double DrawDoubleCoinsWait() {
  const auto config = ConfigLoader::GameConfig();
  return Random::Range(config->TimeResetWatchX2Minimum, config->TimeResetWatchX2Maximum);
}

}  // namespace

// Only an empty pack refills, and then to its full size. A chest pack with 1 of 2 left stays at 1
// however much time passes, until a new day fills it.
void VideoAllowances::Pack::RefillIfDue() {
  if (count == 0 && refillTime <= Clock::UtcNow()) count = size;
}

// The wait starts with the last video, not the first. From 2, the first call leaves 1 and sets no
// time; the second leaves 0 and sets the refill time. A call at 0 returns 0 and does not push the
// refill further away.
int VideoAllowances::Pack::Take(double waitMinutes) {
  // A video that was shown past the policy must not take the count below the zero at which it refills.
  if (count > 0 && --count == 0) refillTime = Clock::UtcNow().AddMinutes(waitMinutes);
  return count;
}

void VideoAllowances::Load() {
  const DateTime now = Clock::UtcNow();
  const auto load = [now](Pack& pack, const char* countKey, int usualCount, const char* timeKey) {
    // A negative count would never refill, since RefillIfDue tests for exactly zero.
    pack.count = std::max(Settings::GetInt(countKey, usualCount), 0);
    pack.refillTime = StoredTime(timeKey, now);
  };
  load(chest_, KEYCHESTAVAILABLE, chest_.size, CHESTTIMENEXTAD);
  load(reward_, KEYREWARDAVAILABLE, reward_.size, NEXTTIMEVIDEOREWARD);
  load(bossCar_, KEYSKIPBOSSCAR, 0, BOSSCARTIMEREFRASH);
  load(gold_, COUNTREWARDGOLD, gold_.size, NEXTTIMEVIDEOREWARDGOLD);
  // This wait starts afresh with every run.
  doubleCoins_.refillTime = now.AddMinutes(DrawDoubleCoinsWait());

  loadDate_ = Settings::GetString(KEYDATE);
  nextFreeBooster_ = StoredTime(KEYDATEFREEBOOSTER, now);
  reviveDate_ = StoredTime(KEYLASTREVIVE, {});
  countAvailableRevive_ = Settings::GetInt(KEYREVIVEAVAILABLE, COUNTREVIVEAD);
  CheckRevives();
  CheckDay();
}

// Each pack must be paired with the same keys as in Load. Sizes are not stored, so a changed size
// applies from the next refill.
void VideoAllowances::Save() const {
  const auto save = [](const Pack& pack, const char* countKey, const char* timeKey) {
    Settings::SetInt(countKey, pack.count);
    Settings::SetString(timeKey, pack.refillTime.ToString());
  };
  save(chest_, KEYCHESTAVAILABLE, CHESTTIMENEXTAD);
  save(reward_, KEYREWARDAVAILABLE, NEXTTIMEVIDEOREWARD);
  save(bossCar_, KEYSKIPBOSSCAR, BOSSCARTIMEREFRASH);
  save(gold_, COUNTREWARDGOLD, NEXTTIMEVIDEOREWARDGOLD);
  Settings::SetString(NEXTTIMEVIDEOX2FINISH, doubleCoins_.refillTime.ToString());
  Settings::SetString(KEYDATE, loadDate_);
  Settings::SetString(KEYDATEFREEBOOSTER, nextFreeBooster_.ToString());
  Settings::SetString(KEYLASTREVIVE, reviveDate_.ToString());
  Settings::SetInt(KEYREVIVEAVAILABLE, countAvailableRevive_);
}

int VideoAllowances::Count(Kind kind) const {
  switch (kind) {
    case Kind::Revive: return countAvailableRevive_;
    case Kind::Chest: return chest_.count;
    case Kind::Reward: return reward_.count;
    // The comparison becomes 1 when the wait is over and 0 while it runs.
    case Kind::Booster: return nextFreeBooster_ <= Clock::UtcNow();
    case Kind::SkipBoss: return bossCar_.count;
    case Kind::RewardGold: return gold_.count;
    case Kind::FinishX2Video: return doubleCoins_.count;
    case Kind::Test: return 1;
  }
  return 0;
}

void VideoAllowances::RefreshAll() {
  CheckDay();
  CheckRevives();
  for (Pack* pack : {&chest_, &gold_, &bossCar_, &reward_, &doubleCoins_}) pack->RefillIfDue();
}

void VideoAllowances::CheckDay() {
  if (loadDate_ != Today()) StartNewDay();
}

void VideoAllowances::CheckRevives() {
  // The hour runs from the last NoteRevive, not from Book, which only lowers the count. Once it
  // has passed, any count goes back to 2, not just an empty one.
  if ((Clock::UtcNow() - reviveDate_).TotalHours() >= kReviveWaitHours) countAvailableRevive_ = COUNTREVIVEAD;
}

// The premium video and the offer of doubled coins follow only their own timers.
void VideoAllowances::StartNewDay() {
  loadDate_ = Today();
  countAvailableRevive_ = COUNTREVIVEAD;
  nextFreeBooster_ = Clock::UtcNow();
  // The refill times may stay as they are: they matter only at a count of zero, and the Take that
  // reaches zero writes a new one.
  for (Pack* pack : {&chest_, &reward_, &bossCar_}) pack->count = pack->size;
}

int VideoAllowances::Book(Kind kind) {
  const auto config = ConfigLoader::GameConfig();
  switch (kind) {
    case Kind::Revive: return --countAvailableRevive_;
    case Kind::Chest: return chest_.Take(config->TimeResetPackChest);
    case Kind::Reward: return reward_.Take(config->TimeResetNextReward);
    case Kind::SkipBoss: return bossCar_.Take(config->TimeResetPackBossCar);
    case Kind::RewardGold: return gold_.Take(config->TimeResetGoldReward);
    case Kind::FinishX2Video: return doubleCoins_.Take(DrawDoubleCoinsWait());
    // Booster and Test end here and change nothing; the wait for a booster is started by
    // AddBoosterMinutes.
    default: return 0;
  }
}

void VideoAllowances::NoteRevive() { reviveDate_ = Clock::UtcNow(); }

void VideoAllowances::AddBoosterMinutes() {
  const auto& rows = ConfigLoader::GameConfig()->advertCds;
  const int won = ProgressCokies::levels().CountWonLevels();
  // The first row that fits wins, so the rows must run from the highest countWon down for the
  // highest one reached to apply. With rows for 20, 10 and 0, a player with 12 won levels gets the
  // row for 10. If no row fits, the wait is 30 minutes.
  const auto row =
      std::ranges::find_if(rows, [won](const auto& candidate) { return candidate.countWon <= won; });
  nextFreeBooster_ = Clock::UtcNow().AddMinutes(row == rows.end() ? kUsualBoosterMinutes : row->cdMinutes);
}

void VideoAllowances::WithdrawDoubleCoins() {
  // Booking the offer empties its pack and draws a new wait, just as if the video had been
  // watched.
  if (doubleCoins_.count != 0 && doubleCoins_.refillTime <= Clock::UtcNow()) Book(Kind::FinishX2Video);
}

}  // namespace karvoss
