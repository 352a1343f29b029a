/*
 * Drives the garage's shop against a small table of offers and checks the wallet, the saved
 * progress and the screen. The fixture writes the table before it shows the shop; a test then puts
 * premium money into the wallet, picks a tab with SetPanel and buys with ClickHadler or
 * BuyBestOffer. The last two tests need no screen and ask ShopGoods directly.
 */
#include "core/app/man_game_manager.h"
#include "core/remote/kv_game_config.h"
#include "core/save/game_mission.h"
#include "garage/garage_test.h"
#include "garage/shop/cards/gui_slot_magazine.h"
#include "garage/shop/gui_shop_magazine.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

using Item = ShopGoods::Item;
using Source = ShopGoods::Source;
using Tab = SCRShopMagazine::eTypePurchases;

// Cards are numbered in this order within a tab, but Fuel puts the tank at card 0 and its offer at
// card 1. A fuel value of -1 means endless.
constexpr std::string_view kOffers = R"({"type": "SCRShopMagazine", "values": [
  {"typeBuy": "Coins", "values": [
    {"Price": 5, "TypeAndValue": [{"type": "Coins", "value": 500}, {"type": "BluePrintFuel", "value": 2}]},
    {"Price": 7, "TypeAndValue": {"type": "MultipleCoins", "days": 2}},
    {"Price": 9, "TypeAndValue": {"type": "SkipAds"}}]},
  {"typeBuy": "Prem", "values": {"TypeAndValue": {"type": "Prem", "value": 20}}},
  {"typeBuy": "Fuel", "values": {"Price": 3, "TypeAndValue": {"type": "Fuel", "value": 5}}},
  {"typeBuy": "BluePrint"},
  {"typeBuy": "CarsBluePrints", "values": {"Price": 8, "TypeAndValue": {"type": "BlueCar2", "value": 100}}},
  {"typeBuy": "BestOffer", "values": [
    {"Price": 1, "TypeAndValue": {"type": "Coins", "value": 10}},
    {"Price": 50, "TypeAndValue": {"type": "Fuel", "value": -1}},
    {"Price": 2, "TypeAndValue": {"type": "Coins", "value": 20}},
    {"Price": 3, "TypeAndValue": {"type": "Coins", "value": 30}}]}]})";

// Without a top bar, as within a mission.
class ShopTest : public GarageTest {
 protected:
  ShopTest() {
    WriteContent("Config/CNFShopMagazine.json", kOffers);
    screen = Show("Shop/ShopScreen");
    shop = screen->Get<GUIShopMagazine>();
  }

  std::vector<Ref<GUISlotMagazine>> Cards() const {
    return Find(screen, "Cards")->GetAllInChildren<GUISlotMagazine>();
  }

  Ref<Node> screen;
  Ref<GUIShopMagazine> shop;
};

// The 5 pay for card 0 once; the second click finds too little, grants nothing and raises noMoney.
TEST_F(ShopTest, AnOfferTakesExactlyItsPriceAndGrantsEveryItem) {
  int refusals = 0;
  shop->noMoney += Callback<>::Unowned([&] { ++refusals; });
  Wallet().premMoney = 5;
  shop->ClickHadler(0);
  shop->ClickHadler(0);
  EXPECT_EQ(Wallet().premMoney, 0);
  EXPECT_EQ(Wallet().money, 500);
  EXPECT_EQ(Wallet().bluePrintFuel, 2);
  EXPECT_EQ(refusals, 1);
}

// The 10 would cover the fuel offer's 3, so these refusals are not for want of money. Fuel card 2
// lies past the only offer.
TEST_F(ShopTest, PremiumMoneyTheTankAndEmptyCardsCannotBeBought) {
  Wallet().premMoney = 10;
  const int fuel = Progress().countFuel;
  for (const auto& [tab, card] : {std::pair{Tab::Prem, 0}, {Tab::Fuel, 0}, {Tab::Fuel, 2}}) {
    shop->SetPanel(tab);
    shop->ClickHadler(card);
  }
  EXPECT_EQ(Wallet().premMoney, 10);
  EXPECT_EQ(Progress().countFuel, fuel);
}

// gameDays modulo the number of best offers of the tab's kind picks the offer: 7 % 3 = 1 is the
// Coins offer that costs 2 and pays 20. Counting all four would give 7 % 4 = 3 and pay 30.
TEST_F(ShopTest, TheBestOfferGoesRoundItsCategoryByTheDay) {
  ProgressCokies::gamesMission().gameDays = 7;
  Wallet().premMoney = 10;
  shop->SetPanel(Tab::Coins);
  shop->BuyBestOffer();
  EXPECT_EQ(Wallet().money, 20);
  EXPECT_EQ(Wallet().premMoney, 8);
  shop->SetPanel(Tab::BluePrint);
  EXPECT_FALSE(Find(screen, "BestOffer"));
}

// The value -1 sets InfinityFuel and is not added to countFuel; a second purchase is then refused.
TEST_F(ShopTest, EndlessFuelFromTheBestOfferIsEndlessAndSoldOnce) {
  Wallet().premMoney = 100;
  const int fuel = Progress().countFuel;
  shop->SetPanel(Tab::Fuel);
  shop->BuyBestOffer();
  shop->BuyBestOffer();
  EXPECT_TRUE(Progress().InfinityFuel);
  EXPECT_EQ(Progress().countFuel, fuel);
  EXPECT_EQ(Wallet().premMoney, 50);
  EXPECT_FALSE(Find(screen, "FuelTab"));
}

// SkipAds leaves the shelf once bought, while the doubling stays with its button locked for 2
// days. Pass counts in hours, so 48.1 runs just past them.
TEST_F(ShopTest, LastingGoodsLeaveTheShelfWhileTheyLast) {
  Wallet().premMoney = 100;
  shop->ClickHadler(2);
  EXPECT_TRUE(Progress().disableInterstitial);
  EXPECT_EQ(Cards().size(), 2u);

  shop->ClickHadler(1);
  EXPECT_FALSE(Cards().at(1)->buyProduct->interactable);
  Pass(48.1);
  RunFrames(1);
  EXPECT_TRUE(Cards().at(1)->buyProduct->interactable);
  EXPECT_EQ(Text(Cards().at(1)->node, "Doubling/Time"), "48:00:00");
}

TEST_F(ShopTest, TheLastCarBlueprintLeadsToTheStatBlueprintsAndLeavesTheTankOnShow) {
  EXPECT_FALSE(Find(screen, "CarsTab")) << "a mission's shop sells no cars";
  // The shop is closed and reopened after the state change so that its tabs are made up for the
  // menu, where cars are sold.
  MANGameManager::StateChange(MANGameManager::eStates::CrossMenu);
  shop->SetActive(false);
  shop->SetPanel(Tab::CarsBluePrints);
  Wallet().premMoney = 8;
  shop->ClickHadler(0);
  EXPECT_TRUE(Find(screen, "AboutBluePrint"));
  EXPECT_TRUE(Progress().showCollectCar);
  EXPECT_TRUE(MANGameManager::transiting);

  shop->SetPanel(Tab::CarsBluePrints);
  EXPECT_THAT(Cards(), testing::IsEmpty());
  shop->SetPanel(Tab::Fuel);
  EXPECT_TRUE(Find(screen, "Tank"));
}

// The window is never called up while the goods are local, but its button still works.
TEST_F(ShopTest, TheLoginButtonSignsInAndRedrawsTheTabOnlyAtTheAnswer) {
  const Ref<Node> window = screen->FindChild("Stall/NoConnection");
  RunFrames(1);  // The sign-in of the start is answered.
  GameWrapper::Disconnect();
  window->SetActive(true);
  Click(window, "SignIn");
  Click(window, "SignIn");
  EXPECT_TRUE(window->IsActive()) << "nothing is redrawn before the games service answers";
  RunFrames(1);
  EXPECT_TRUE(GameWrapper::isLoggedIn());
  EXPECT_FALSE(window->IsActive());
  window->SetActive(true);
  // A listener still attached would hide the window here.
  GameWrapper::onPlayerStateChanged(true);
  EXPECT_TRUE(window->IsActive()) << "the button listens for one answer only";
}

// Item and source together decide both rules: 200 of BlueCar5 are cut to the car's CountBluePrint
// from a card, but kept whole from the best offer.
TEST_F(GarageTest, CarBlueprintsAreCappedAndPresentedByTheirKindAndSource) {
  constexpr int kMany = 200;
  const struct {
    Item item;
    Source source;
    int car;
    bool capped;
    bool presented;
  } cases[] = {{Item::BlueCar3, Source::Card, 2, false, true},
               {Item::BlueCar5, Source::Card, 4, true, true},
               {Item::BlueCar5, Source::BestOffer, 4, false, true},
               {Item::BluePrintCar11, Source::Card, 10, false, true},
               {Item::BluePrintCar11, Source::BestOffer, 10, false, false},
               {Item::BossEventCar, Source::Card, 11, true, false},
               {Item::Vazuduve, Source::BestOffer, 12, false, false}};
  for (const auto& [item, source, car, capped, presented] : cases) {
    SCOPED_TRACE(EnumName(item));
    // Cars 4 and 10 come up twice, so a row must not inherit blueprints.
    SavedCar(car) = {};
    ShopGoods::Grant({.TypeAndValue = {{.type = item, .value = kMany}}}, source);
    const int expected = capped ? CarConfig(car).CountBluePrint : kMany;
    EXPECT_EQ(SavedCar(car).bluePrint, expected);
    EXPECT_EQ(SavedCar(car).bluePrintShow, presented ? expected : 0);
  }
}

// Nothing but the simulated date changes between the two calls.
TEST_F(GarageTest, TheTimeLimitedCarGoesOffSaleOnItsDate) {
  EXPECT_TRUE(ShopGoods::IsCarOpen(3));
  Clock::Simulate(KVGameConfig::GetNeedDate().AddDays(1));
  EXPECT_FALSE(ShopGoods::IsCarOpen(3));
}

}  // namespace
}  // namespace karvoss
