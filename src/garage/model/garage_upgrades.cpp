// A stat's next level: chosen, bought, waited for or skipped, and installed.
#include <ranges>

#include "audio/music_manager.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/remote/kv_prices.h"
#include "core/save/achievements.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "garage/model/gui_garage_model.h"
#include "garage/tutorial/garage_tutorials.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_garage_star.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/particles/particle_system.h"
#include "platform/time/clock.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

using Goods = GUIShopPanel::eTypePanel;
using Item = SCRShopMagazine::eTypeShopBuy;

constexpr const char* kPlace = "Garage";
// Only this many entries at the front of StarsPosition are celebrated; reaching a later one
// replays the ordinary upgrade effect.
constexpr size_t kCelebratedStars = 3;

// Works from the saved level, so the answer changes as soon as a level is installed: with level 2
// saved, it is the wait for level 3.
float NextLevelSeconds(int car, const std::string& key) {
  return KVGameConfig::GetTimeConfig(car, key, SavedCar(car).UpgradeByKey(key) + 1);
}

// Opens the shop on the first thing that is short. False when nothing is.
bool SendToShopIfShort(const CarStat& stat, const StepPrice& price, int blueprintsHeld) {
  // Money is looked at first, so when both money and blueprints are short the shop opens on money.
  const bool lacksMoney = price.MoneyHeld() < price.money;
  if (!lacksMoney && blueprintsHeld >= price.blueprints) return false;
  MusicManager::SetButtonMusic();
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  if (lacksMoney) {
    bar->OpenWindowShop(price.IsInCoins() ? Goods::Coins : Goods::Premium, price.money, Item::Coins);
  } else {
    bar->OpenWindowShop(Goods::Blueprints, price.blueprints, stat.item);
  }
  return true;
}

// Checks no balance itself: Bought calls it only after SendToShopIfShort has found enough of both.
// Prices are positive and are passed on negated, as spending.
void Pay(const CarStat& stat, const StepPrice& price, int car) {
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  if (price.IsInCoins()) {
    shop.SetMoney(-price.money, fmt::format("Upgrage {} on car {}", stat.key, car), kPlace);
  } else {
    shop.AddPremMoney(-price.money, fmt::format("Upgrade {} on car {}", stat.key, car), kPlace);
  }
  stat.Blueprints() -= price.blueprints;
  MusicManager::OnBayShop();
  GUIUpperPanel::Instance()->_shopPanelAnimationDownPlay(
      {{price.IsInCoins() ? Goods::Coins : Goods::Premium, price.money}, {stat.counter, price.blueprints}});
}

// Tests for equality, so it holds only at the very count that earns a star. If the positions were
// 3, 6, 9 and 12, a count of 6 would pass, 7 would not, and neither would 12, which is beyond the
// first three. Ask it after UpgradeComplete has raised the level.
bool HasJustEarnedStar(int car) {
  const auto stars = CarConfig(car).StarsPosition | std::views::take(kCelebratedStars);
  return std::ranges::count(stars, SavedCar(car).CountUpgrades()) > 0;
}

}  // namespace

void GUIGarageModel::UpgradeChange(std::string key) {
  BuyStatsUpdate(key);
  if (_choosenUp != key) return;
  if (currentCar == Helpers::ATOMCAR) view->ShowBluePrintWindow(false);
  tutorials->OnStatChosen();
}

void GUIGarageModel::BuyStatsUpdate(const std::string& key) {
  ShowLevels();
  const auto stat = CarStat::Find(key);
  // There is nothing to offer for an unknown key, at the highest level, or while this stat's
  // upgrade is still waiting or ready to install.
  if (!stat || stat->IsHighestOn(currentCar) || FindTimer(key)) return view->HideBuyStatistics();

  // Must be set before SetCurrentSkinner, which also puts on the parts of the chosen level.
  _choosenUp = key;
  const int level = stat->LevelOn(currentCar);
  SetCurrentSkinner(showCurrentCar);
  view->SetProgressGet(key, KVGameConfig::GetSelfCoofByKey(currentCar, key, level + 1));
  view->SetBuyStatistics(*stat, NextLevelSeconds(currentCar, key), StepPrice::Of(currentCar, *stat));
  // Levels under way count along with the installed ones: 4 installed and 1 waiting give 5.
  view->Stars->NextUpgrage(SavedCar(currentCar).CountUpgrades() + CountSavedTimers(currentCar));
  view->UpgradePanel(key, level);
}

void GUIGarageModel::ClosedBuy() {
  if (!IsOpen()) return;
  // Cleared before the skinner is set, so that the car loses the parts of the level that was only
  // being looked at.
  _choosenUp.clear();
  SetCurrentSkinner(showCurrentCar);
  view->Stars->SetStarProgress(currentCar);
  view->ShowBluePrintWindow(HasRoomForCard());
  ShowLevels();
  GetProgress();
}

// `needB` is the number of blueprints the level costs and `countB` the number held, as told by the
// caller. The key must be that of a known stat, because the result of Find is used without a test.
void GUIGarageModel::Bought(int needB, int countB, int price, std::string key, std::string money) {
  const CarStat& stat = *CarStat::Find(key);
  const StepPrice cost{price, std::move(money), needB};
  // The timer is tested first, so a second press during the wait neither pays again nor opens the
  // shop.
  if (FindTimer(key) || SendToShopIfShort(stat, cost, countB)) return;

  // Paying and starting the timer both come before SetMarkerUpgrade, so the markers reflect the
  // smaller wallet and the upgrade now under way.
  Pay(stat, cost, currentCar);
  StartTimer(key);
  SetMarkerUpgrade();
  auto& achievements = ProgressCokies::achivs();
  for (auto* mechanic : {&achievements.Mech1, &achievements.Mech2, &achievements.Mech3})
    mechanic->IncreaseValue(1);
  tutorials->OnUpgradeBought();
}

void GUIGarageModel::StartTimer(const std::string& key) {
  const float seconds = NextLevelSeconds(currentCar, key);
  // The price per minute times the minutes, but at least 1. At 2 a minute, 90 seconds cost 3,
  // while 15 seconds would cost 0.5 and are raised to 1.
  const float skipPrice = std::max(1.f, KVPrices::GetPriceForMinute() * seconds / 60);
  const DateTime now = Clock::UtcNow();
  // Each wait has two records, one in the save and one in Timers, matched by car and key. Both
  // take the same `now`, so that they end together.
  Append(ProgressCokies::shop().upgrades,
         {.car = currentCar, .key = key, .timerStart = now, .totalTime = seconds});
  // Adding may move the vector's elements, so a pointer from FindTimer must not be kept across
  // this.
  Timers.push_back({.beginTime = now,
                    .currentCar = currentCar,
                    .name = key,
                    .startTime = seconds,
                    .time = seconds,
                    .startPremPrice = skipPrice,
                    .pricePrem = skipPrice});
  TimersUpgrade();
  // This closes the buy panel, which redraws the car and its stats.
  view->SetBought(key, seconds, skipPrice);
}

// Appends to Timers without clearing it, so it is meant to run once, on entry. The length of the
// wait is read from the config again, not from the saved total.
void GUIGarageModel::SetTimers() {
  // Minutes are rounded up, so 61 seconds are charged as 2 minutes and 0 seconds cost nothing.
  const auto priceOf = [](float seconds) { return KVPrices::GetPriceForMinute() * std::ceil(seconds / 60); };
  for (const auto& saved : ProgressCokies::shop().upgrades) {
    const float seconds = NextLevelSeconds(saved->car, saved->key);
    // A wait that ended while the garage was closed gets 0 here. Its `ready` stays false, so the
    // first CountDown finishes it like any other.
    const float left = std::max(0.f, SecondsUntil(saved->timerStart.AddSeconds(seconds)));
    Timers.push_back({.beginTime = saved->timerStart,
                      .currentCar = saved->car,
                      .name = saved->key,
                      .startTime = seconds,
                      .time = left,
                      .startPremPrice = priceOf(seconds),
                      .pricePrem = priceOf(left)});
  }
}

TimeInfo* GUIGarageModel::FindTimer(std::string_view key) {
  // Inside the lambda the bare `currentCar` is the model's static, the car on show, and
  // `timer.currentCar` is the entry's own.
  const auto timer = std::ranges::find_if(
      Timers, [key](const TimeInfo& timer) { return timer.currentCar == currentCar && timer.name == key; });
  return timer == Timers.end() ? nullptr : &*timer;
}

// By the clock rather than by frames, so that a clock set forward on this screen shows at once. A clock set
// back before the wait began would hold it for the whole jump: it begins again from now.
void GUIGarageModel::CountDown(TimeInfo& timer) {
  // For example, a wait of 600 seconds begun at 12:00 would show 4200 seconds left if the clock
  // went back to 11:00; restarted, it shows 600.
  if (const DateTime now = Clock::UtcNow(); !timer.ready && timer.beginTime > now) {
    timer.beginTime = now;
    // The save needs the new start too, or the next visit would load the one that lies in the
    // future.
    if (const auto saved = FindSavedTimer(timer.currentCar, timer.name)) saved->timerStart = now;
    ProgressCokies::Commit();
  }
  const float left = SecondsUntil(timer.beginTime.AddSeconds(timer.startTime));
  timer.time = timer.ready ? 0 : std::clamp(left, 0.f, timer.startTime);
  const bool isOnShow = timer.currentCar == currentCar;
  if (isOnShow) {
    // The price falls with the time left: at a full price of 20, with 150 of 600 seconds left, the
    // share is 0.25 and the price 5. It is rounded up and never drops below 1. A wait of no length
    // takes a share of 0 instead of dividing by zero.
    const float share = timer.startTime > 0 ? timer.time / timer.startTime : 0;
    timer.pricePrem = std::max(1, CeilToInt(share * timer.startPremPrice));
    view->SetTimeTo(timer.name, timer.time);
    view->SetPriceTo(timer.name, timer.pricePrem);
  }
  if (timer.time > 0 || timer.ready) return;

  // From here on the early return above stops this timer, so the steps below run once for each
  // entry.
  timer.ready = true;
  FindSavedTimer(timer.currentCar, timer.name)->ready = true;
  // The saved level rises only when the upgrade is installed, so the level that has just become
  // ready is one more.
  KVPrices::InventoryUpAdd(timer.currentCar, SavedCar(timer.currentCar).UpgradeByKey(timer.name) + 1,
                           timer.name, "time");
  if (isOnShow) view->SetReady(timer.name);
  TimersUpgrade();
}

void GUIGarageModel::TimersUpgrade() const {
  const bool isTicking = std::ranges::any_of(
      Timers, [](const TimeInfo& timer) { return timer.currentCar == currentCar && !timer.ready; });
  isTicking ? MusicManager::SoundTimeUpgrade() : MusicManager::StopTimeUpgrade();
}

void GUIGarageModel::Boost(std::string key) {
  TimeInfo* timer = FindTimer(key);
  // A time of 0 means there is nothing left to skip, so nothing is charged.
  if (!timer || timer->time == 0) return;
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  if (timer->pricePrem > ProgressCokies::shop().premMoney) return bar->CoinsWindow->SetActive(true);

  const auto saved = FindSavedTimer(currentCar, key);
  // Both records are moved back by their full length, as if the wait had just ended: a wait of 600
  // seconds now began ten minutes ago. `ready` is left to CountDown, which finishes the timer on
  // its next run.
  saved->timerStart = Clock::UtcNow().AddSeconds(-saved->totalTime);
  timer->beginTime = Clock::UtcNow().AddSeconds(-timer->startTime);
  // Set at once instead of on the next frame, so that a second press in between is refused by the
  // check above and not charged.
  timer->time = 0;
  const int price = TruncateToInt(timer->pricePrem);
  ProgressCokies::shop().AddPremMoney(
      -price, fmt::format("Boost Timer Upgrade {} on car {}", key, currentCar), kPlace);
  bar->_shopPanelAnimationDownPlay({{Goods::Premium, price}});
}

void GUIGarageModel::UpgradeSet(const std::string& key) {
  const TimeInfo* timer = FindTimer(key);
  if (!timer || !timer->ready) return;
  // The pointer is turned into an index for the erase, and must not be used after it.
  Timers.erase(Timers.begin() + (timer - Timers.data()));
  // Both records go before UpgradeComplete, whose Commit then saves the removal together with the
  // raised level.
  std::erase(ProgressCokies::shop().upgrades, FindSavedTimer(currentCar, key));

  UpgradeComplete(key);
  view->HideItem(key);
  view->Stars->SetStarProgress(currentCar);
  UpdateProgressCar();
  ShowLevels();
  GetProgress();
  (HasJustEarnedStar(currentCar) ? particleUpd : view->_upgParticle)->Replay();
  tutorials->OnUpgradeInstalled(key);
}

void GUIGarageModel::UpgradeComplete(const std::string& key) {
  // The stat holds a pointer to the saved car's level field. The increment comes first, so `level`
  // is the new one, 3 after 2, for the inventory record and the animation below.
  const int level = ++(SavedCar(currentCar).*CarStat::Find(key)->level);
  ++ProgressCokies::Daily().upgrades.count;
  if (const auto mission = ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::Upgrade))
    ++mission->MyValues;
  KVPrices::InventoryUpAdd(currentCar, level, key, "coins");
  ProgressCokies::Commit();
  Skinner()->AnimateUpgrade(key, level);
}

}  // namespace karvoss
