/*
 * Checks the rules by which the hub grants saloon rewards, marks the garage and picks a shop offer
 * to highlight. Tests change the saved shop, the progress or the config, call the rule and read
 * its answer or the save. The blueprints a car needs are read from the car table, so the tests
 * follow when it changes.
 */
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "hub/saloon/saloon_rewards.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "hub/unwired/saloon_task_controllers.h"
#include "hub/yard/hub_markers.h"
#include "platform/time/clock.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Item = SCRShopMagazine::eTypeShopBuy;
using Source = SaloonRewards::Source;
using Tab = SCRShopMagazine::eTypePurchases;

class HubRules : public SceneTest {
 protected:
  static ProgressCokies::Shop& Shop() { return ProgressCokies::shop(); }
  static int BlueprintsNeeded(int car) { return ConfigLoader::CarUpgrade()->Cars.at(car).CountBluePrint; }
  // Gives a single unit, so one call adds at most one blueprint.
  static SaloonRewards::Outcome Grant(const char* kind, Source source = Source::Mission) {
    return SaloonRewards::Grant({{.TypeReward = kind, .Suma = 1}}, source, "test");
  }
};

// The shortfall is the need less what is held, and the offer must be strictly above it. With 200
// coins, a need of 499 lacks 299 and gets the 300 offer, while 500 lacks exactly 300 and moves on
// to 1000; 9000 exceeds them all and falls back to the last. Fuel counts one card further because
// the tank takes card 0, so the 25 at index 2 is card 3.
TEST_F(HubRules, TheShopHighlightsTheFirstOfferAboveTheShortfall) {
  WriteContent("Config/CNFShopMagazine.json", R"({"type": "SCRShopMagazine", "values": [
    {"typeBuy": "Coins", "values": [{"TypeAndValue": {"value": 100}}, {"TypeAndValue": {"value": 300}}, {"TypeAndValue": {"value": 1000}}]},
    {"typeBuy": "Fuel", "values": [{"TypeAndValue": {"value": 5}}, {"TypeAndValue": {"value": 10}}, {"TypeAndValue": {"value": 25}}]}]})");
  Shop().money = 200;
  ProgressCokies::progressGame().countFuel = 0;
  const std::tuple<Tab, int, Item, int> cases[] = {
      {Tab::Coins, 150, Item::Coins, 0}, {Tab::Coins, 499, Item::Coins, 1},
      {Tab::Coins, 500, Item::Coins, 2}, {Tab::Coins, 9000, Item::Coins, 2},
      {Tab::Fuel, 10, Item::Fuel, 3},    {Tab::CarsBluePrints, 1, Item::BlueCar5, 3}};
  for (const auto& [tab, need, item, card] : cases)
    EXPECT_EQ(GUIUpperPanel::IndexBuyProduct(tab, need, item), card) << need;
}

// The loop fills the car up one blueprint at a time, and the surplus check after it relies on
// that.
TEST_F(HubRules, OnlyACarsFirstAndLastBlueprintLeadToTheGarage) {
  for (int held = 1; held <= BlueprintsNeeded(2); ++held) {
    EXPECT_EQ(Grant("BluePrintCar3").leadsToGarage, held == 1 || held == BlueprintsNeeded(2)) << held;
  }
  const SaloonRewards::Outcome surplus = Grant("BluePrintCar3");
  EXPECT_EQ(Shop().cars[2].bluePrint, BlueprintsNeeded(2));
  EXPECT_EQ(surplus.amounts.size(), 1u) << "it is paid out as something else";
}

TEST_F(HubRules, DailyRunsGiveNeitherBossCarsNorMines) {
  EXPECT_FALSE(Grant("Mines", Source::DailyRun).opensMine);
  Grant("BluePrintBoss1", Source::DailyRun);
  EXPECT_EQ(Shop().cars[5].bluePrint, 0);
  EXPECT_TRUE(Grant("Mines").opensMine);
}

// Unlike a surplus blueprint, this one is not paid out as something else.
TEST_F(HubRules, TheTournamentCarsBlueprintIsNoSaloonReward) {
  const SaloonRewards::Outcome outcome = Grant("BluePrintBossCarEvent");
  EXPECT_EQ(Shop().cars.at(11).bluePrint, 0);
  EXPECT_FALSE(outcome.leadsToGarage);
  EXPECT_TRUE(outcome.amounts.empty());
}

// Blueprints are held for Armor alone, so a timer on Armor leaves car 0 nothing to upgrade.
TEST_F(HubRules, TheGarageIsMarkedForWhatCanBeDoneNow) {
  Shop().bluePrintArmor = 99;
  EXPECT_FALSE(HubMarkers::IsUpgradeCar(0)) << "no coins";
  Shop().money = 99999;
  EXPECT_TRUE(HubMarkers::IsUpgradeCar(0));
  Shop().upgrades.push_back(std::make_shared<ProgressCokies::Shop::TimersUpgrade>(0, false, "Armor"));
  EXPECT_FALSE(HubMarkers::IsUpgradeCar(0)) << "its timer runs";

  ProgressCokies::Shop::Car& next = Shop().cars[1];
  // Car 1 earns its mark twice: when its blueprints are complete and when its construction time is
  // over. In between, complete blueprints do not count.
  EXPECT_FALSE(HubMarkers::IsUpgradeCar(1));
  next.bluePrint = BlueprintsNeeded(1);
  EXPECT_TRUE(HubMarkers::IsUpgradeCar(1));
  next.building = true;
  next.constructTime = Clock::UtcNow() + TimeSpan::FromMinutes(1);
  EXPECT_FALSE(HubMarkers::IsUpgradeCar(1));
  Clock::Advance(TimeSpan::FromMinutes(2));
  EXPECT_TRUE(HubMarkers::IsUpgradeCar(1));
}

TEST_F(HubRules, TheSimplerSaloonMarksItsGiversAndReportsAMissingOne) {
  const auto controller = Build(R"({"GUISaloonTaskControllerTaskRelations": {"_taskGiver": "*"},
    "children": [{"template": "Hub/Saloon/Giver"}]})")
                              ->Get<GUISaloonTaskControllerBase>();
  controller->Initialization();
  controller->InitializationMissions();
  EXPECT_EQ(controller->GetTaskGiver(0)->Indication(), GUISaloonTaskGiverInfo::ETypeIndication::newMission);
  EXPECT_FALSE(controller->CheckReward());

  Campaign::MissionInPlay(1).save->winRewardSalon = true;
  EXPECT_TRUE(controller->CheckReward());
  // Only one giver was built, so mission 1's reward has none to hand it over. The error has to be
  // announced before the call that reports it.
  ExpectError("Reward task giver null");
  controller->InitializationReward();
}

}  // namespace
}  // namespace karvoss
