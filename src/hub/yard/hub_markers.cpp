/*
 * Works out from the save and the config what waits for the player, and switches the hub's
 * markers, event objects and chest to match. OnFrame compares money, blueprints, fuel and timers
 * with the last frame's and on a change runs ActiveMarkerCrossMenu, which fills the four value
 * flags before ActivedMarker and UpdateMarkerBox show them. ActivedMarker alone reuses the old
 * flags, so a changed mission or car needs ActiveMarkerCrossMenu. The chest's marker also depends
 * on isclickreward, set while the chest opens.
 */
#include "hub/yard/hub_markers.h"

#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/daily_tables.h"
#include "core/config/event_tables.h"
#include "core/config/rule_tables.h"
#include "core/remote/kv_prices.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "events/panel/gui_events_controller.h"
#include "hub/campaign.h"
#include "hub/logic_cross_menu.h"
#include "hub/yard/hub_yard.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr int kWinsWithSaloonHint = 2;
// Must be exceeded, not just reached: offers light the map from the fifth win.
constexpr int kWinsBeforeMapOffers = 4;

// What CanUpgrade needs to judge one stat. It holds a reference and views, so it must not outlive
// the config it was built from.
struct Stat {
  std::string_view timerKey;
  std::string_view priceKey;
  const CarUpgreding::StatLevels& levels;
  int blueprints;
};

bool CanPay(const JSONBundlePrice& price) {
  const std::string currency = KVPrices::CurrencyId2Name(price.currencyId);
  if (currency == KVPrices::COINS) return ProgressCokies::shop().money >= price.value;
  return currency == KVPrices::GOLD && ProgressCokies::shop().premMoney >= price.value;
}

// Needs a level above the present one, no upgrade of this stat already listed for this car, and
// enough blueprints and money. With five entries in levels, level 3 can still rise to 4, while 4
// is the last.
bool CanUpgrade(int car, const Stat& stat) {
  const ProgressCokies::Shop& shop = ProgressCokies::shop();
  const int level = shop.cars.at(car).UpgradeByKey(stat.timerKey);
  const auto isThisStat = [&](const auto& timer) { return timer->car == car && timer->key == stat.timerKey; };
  if (level >= std::ssize(stat.levels) - 1 || std::ranges::any_of(shop.upgrades, isThisStat)) return false;
  const auto [money, parts, time] = KVPrices::GetCarUpgrade(car + 1, level + 1, stat.priceKey);
  return stat.blueprints >= parts->prices.at(0).value && CanPay(money->prices.at(0));
}

bool IsNewGarageUpgrade() {
  MANGameManager::SetSizeCarSave();
  for (int car = 0; car < std::ssize(ConfigLoader::CarUpgrade()->Cars); ++car) {
    if (HubMarkers::IsUpgradeCar(car)) return true;
  }
  return ProgressCokies::shop().HasTimerReady();
}

bool AnyMission(FunctionRef<bool(const ProgressCokies::Levels::LevelsItem&)> matches) {
  return std::ranges::any_of(Campaign::MissionsInPlay(),
                             [&](const Mission& mission) { return matches(*mission.save); });
}

bool IsNewTaskSaloon() {
  return AnyMission([](const auto& save) { return save.activatedLevel && !save.isOpen; });
}

bool IsNewTaskMap() {
  const bool offersShow = ProgressCokies::levelSave().CountWonLevels() > kWinsBeforeMapOffers;
  return AnyMission(
      [offersShow](const auto& save) { return save.activatedLevel && (save.isOpen || offersShow); });
}

// Either an untaken mission prize or a finished daily task is enough. Without the initDayliMission
// test, a task with both counts at 0 would pass as finished.
bool IsNewRewardSaloon() {
  const auto& daily = ProgressCokies::levelSave().saloonDayliTask;
  return AnyMission([](const auto& save) { return save.winRewardSalon && !save.tookThePrize; }) ||
         (daily.initDayliMission && daily.countWin >= daily.countInitMission);
}

bool ShowsHalloween() {
  const SCRGameConfig& config = *ConfigLoader::GameConfig();
  ProgressCokies::HalloweenEventMission& event = ProgressCokies::HalloweenEvent();
  // Days count from 0: with 7 to play, completing day 6 ends the event without waiting for
  // playDayEvent to reach 7.
  const bool isLastDayDone =
      config.CountPlayMissionHalloween == event.playDayEvent + 1 && event.MissionComplete();
  // Date() drops the hour: an event of 5 days started on the 1st at 15:00 runs until midnight at
  // the start of the 6th.
  const bool running =
      (event.dataStartEvent + TimeSpan::FromDays(config.DaysHalloweenEvent)).Date() >= Clock::UtcNow() &&
      event.playDayEvent < config.CountPlayMissionHalloween && !isLastDayDone;
  const SCRHalloweenEventStart& season = *ConfigLoader::HalloweenEvent();
  // Before the season's end date, enough won missions open the event. From that date on, a running
  // event may still finish, but one not yet started needs the season's own mission won.
  if (season.GetDateEndHalloweenEvent().Date() > Clock::UtcNow().Date()) {
    return ProgressCokies::levels().CountWonLevels() >= config.CountMissionHalloween &&
           (running || !event.playeStartEvent);
  }
  return running || (!event.playeStartEvent && Campaign::IsWon(season.idMissionOpen));
}

bool HasChest(const ProgressCokies::Levels& campaign) {
  return !ProgressCokies::gamesMission().claimedDayliReward &&
         campaign.CountWonLevels() >= ConfigLoader::GameConfig()->OpenFirstBoxCrossmenu;
}

}  // namespace

KV_REGISTER(HubMarkers);

bool HubMarkers::IsUpgradeCar(int indexCar) {
  const ProgressCokies::Shop& shop = ProgressCokies::shop();
  const ProgressCokies::Shop::Car& car = shop.cars.at(indexCar);
  const CarUpgreding& config = ConfigLoader::CarUpgrade()->Cars.at(indexCar);
  // A car not yet owned is marked when its blueprints suffice and it is either not under
  // construction or finished by now. Special cars are judged by their stats instead.
  if (!car.bought && !car.isSpecialCar) {
    return car.bluePrint >= config.CountBluePrint && (!car.building || car.constructTime <= Clock::UtcNow());
  }
  const Stat stats[] = {{"Armor", KVPrices::HEALTHUP, config.CarHp, shop.bluePrintArmor},
                        {"Damage", KVPrices::DAMAGEUP, config.CarDmg, shop.bluePrintDamage},
                        {"Fuel", KVPrices::FUELUP, config.CarFuel, shop.bluePrintFuel},
                        {"Speed", KVPrices::ENGINEUP, config.CarSpeed, shop.bluePrintSpeed}};
  return !config.CarIsBoss &&
         std::ranges::any_of(stats, [indexCar](const Stat& stat) { return CanUpgrade(indexCar, stat); });
}

void HubMarkers::OnFrame() {
  const ProgressCokies::Shop& shop = ProgressCokies::shop();
  const std::array seen{shop.money,
                        shop.premMoney,
                        shop.bluePrintArmor,
                        shop.bluePrintDamage,
                        shop.bluePrintFuel,
                        shop.bluePrintSpeed,
                        ProgressCokies::progressGame().countFuel,
                        int{shop.HasTimerReady()}};
  // exchange stores the new values and returns the old, so a change refreshes once. lastSeen_
  // starts as zeros, so the first frame refreshes too unless all eight values are 0.
  if (std::exchange(lastSeen_, seen) != seen) ActiveMarkerCrossMenu();
}

void HubMarkers::ActiveMarkerCrossMenu() {
  const bool isPastTutorial = ProgressCokies::progressGame().CrossmenuPassed;
  // Until the tutorial is passed, all four flags stay false and no search is made.
  valueGarage = isPastTutorial && IsNewGarageUpgrade();
  valueSaloon = isPastTutorial && IsNewTaskSaloon();
  valueMap = isPastTutorial && IsNewTaskMap();
  valueRewardSalon = isPastTutorial && IsNewRewardSaloon();
  GUIUpperPanel::Instance()->SetGarageView(true, valueGarage);
  ActivedMarker();
  UpdateMarkerBox();
}

void HubMarkers::ActivedMarker() {
  const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance();
  const Ref<HubYard> yard = node->Get<HubYard>();
  PointObjectGarage->SetActive(valueGarage);
  PointObjectMap->SetActive(valueMap);
  PointObjectReward->SetActive(valueRewardSalon);
  // A waiting reward takes the place of the saloon's task marker, so the two never show together.
  PointObjectSaloon->SetActive(valueSaloon && !valueRewardSalon);
  PointObjectEvents->SetActive(hub->eventsController->NewEvent());
  hub->PointObjectAdvertising->SetActive(yard->OffersVideo());
  if (ProgressCokies::levels().CountWonLevels() <= kWinsWithSaloonHint && (valueRewardSalon || valueSaloon)) {
    crossmenuAnimator->SetTrigger("if_saloonTutorial_true");
  }
  ShowDailyMissions();
  yard->ShowObjects(HubYard::EventWork::HalloweenEvent, ShowsHalloween());
  yard->ShowObjects(HubYard::EventWork::DailyReward, HasChest(ProgressCokies::levels()));
}

void HubMarkers::ShowDailyMissions() {
  ProgressCokies::GameMission& day = ProgressCokies::gamesMission();
  const bool offered = node->Get<HubYard>()->HasReachedDailyMissions() && !day.AllMissionComplite();
  const bool rewardWaits = offered && day.HasCompliteGameMission();
  PointObjectDailyTask->SetActive(offered && !rewardWaits);
  PointObjectClaimReward->SetActive(rewardWaits);
  dudeAnimator->SetBool("Mosh", offered);
}

void HubMarkers::UpdateMarkerBox() {
  // Hidden while the chest opens or before a box is due. If one is due but HasChest fails, the
  // marker stays as it was.
  if (isclickreward || !ProgressCokies::gamesMission().IsNextBoxDue()) {
    PointObjectDayly->SetActive(false);
  } else if (HasChest(ProgressCokies::levels())) {
    PointObjectDayly->SetActive(true);
  }
}

void HubMarkers::SetChestOpening(bool opening) {
  // Set before the refresh, which reads it: opening hides the marker at once, and ending shows it
  // again only if a box is due.
  isclickreward = opening;
  UpdateMarkerBox();
}

void HubMarkers::SetBoxActived() {
  node->Get<HubYard>()->ShowObjects(HubYard::EventWork::DailyReward, HasChest(ProgressCokies::levelSave()));
}

void HubMarkers::SetMaterialBox() {
  // The material follows the number of opened boxes, so this must run again after countOpenBox
  // changes.
  for (const Ref<MeshRenderer>& mesh : BoxMaterial) {
    mesh->material = ConfigLoader::DailyRewardNew()->GetMaterial(ProgressCokies::gamesMission().countOpenBox);
  }
}

}  // namespace karvoss
