// What `karvoss-tool check` asks of the content of the garage and the shop.
#include "core/checks/table_rules.h"
#include "core/config/presentation_tables.h"
#include "core/helpers/helpers.h"
#include "garage/cars.h"
#include "garage/shop/scr_show_megapacks.h"
#include "garage/shop/shop_goods.h"
#include "garage/tutorial/gui_data_tutorial.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_garage_blueprint.h"
#include "platform/scene/templates.h"
#include "vehicles/driving/controlls_vehicle.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

using Tab = SCRShopMagazine::eTypePurchases;
using Item = SCRShopMagazine::eTypeShopBuy;
using Offers = std::vector<SCRShopMagazine::PurchasesBase>;

constexpr size_t kCards = 7;
constexpr size_t kFewestMegapacks = 4;

// Reads the front of each offer, so no offer may be empty. CheckShop establishes that before it
// calls CheckGroup.
std::vector<Item> FirstItems(const Offers& offers) {
  std::vector<Item> items;
  for (const auto& offer : offers) items.push_back(offer.TypeAndValue.front().type);
  return items;
}

// The top bar highlights the first offer that covers a shortfall.
bool DoAmountsAscend(const Offers& offers, Item goods) {
  std::vector<int> amounts;
  for (const auto& offer : offers) {
    const auto& first = offer.TypeAndValue.front();
    // Other goods and the endless fuel offer are left out, so they may stand anywhere in the list.
    // Equal amounts pass, and so does a list with none: 10, 20, 20 is accepted and 20, 10 is not.
    if (first.type == goods && first.value != ShopGoods::kEndlessFuel) amounts.push_back(first.value);
  }
  return std::ranges::is_sorted(amounts);
}

void CheckMegapacks(const TableRules& rules, const Offers& offers) {
  const auto packs = ConfigLoader::ShowMegapacksLevels();
  if (!packs) return;
  // Both conditions must hold: four packs with four offers pass, while five packs with four offers
  // fail, and so do three of each.
  rules.Require(
      packs->megapacksLevel.size() >= kFewestMegapacks && packs->megapacksLevel.size() == offers.size(),
      "there must be an offer for each pack of CNFShowMegapacks, and {} at least", kFewestMegapacks);
  for (const auto& pack : packs->megapacksLevel)
    rules.Require(std::ranges::is_sorted(pack.ids), "a pack's thresholds must ascend");
  // 0 is refused, and so is every negative number but -1.
  for (const auto& offer : offers)
    rules.Require(offer.AddDate > 0 || offer.AddDate == -1, "AddDate must be hours, or -1");
}

void CheckBestOffers(const TableRules& rules, const Offers& offers) {
  for (const auto& offer : offers) {
    // Only the first item is tested for premium money, so a bundle may still hold some further
    // down. The two kinds below are refused at any place in it.
    rules.Require(offer.TypeAndValue.front().type != Item::Prem, "premium money is not for sale");
    for (const auto& item : offer.TypeAndValue) {
      rules.Require(item.type != Item::MultipleCoins && item.type != Item::DizeDedev,
                    "{} grants nothing here", EnumName(item.type));
    }
  }
}

void CheckGroup(const TableRules& rules, Tab tab, const Offers& offers) {
  using enum Item;
  // These two tabs have rules of their own and skip all the general ones below, the limit on cards
  // included.
  if (tab == Tab::MegaPack) return CheckMegapacks(rules, offers);
  if (tab == Tab::BestOffer) return CheckBestOffers(rules, offers);
  // The comparison adds 1 for the fuel tab, which has one card more than it has offers: it may
  // hold six offers where the other tabs may hold seven.
  rules.Require(offers.size() + (tab == Tab::Fuel) <= kCards, "there are only {} cards", kCards);
  // This runs for every tab that gets here. One without coins or fuel passes, since its list of
  // amounts is empty.
  rules.Require(DoAmountsAscend(offers, Coins) && DoAmountsAscend(offers, Fuel), "the amounts must ascend");
  // The Prem tab alone may have offers without a price above 0.
  rules.Require(
      tab == Tab::Prem || std::ranges::all_of(offers, [](const auto& offer) { return offer.Price > 0; }),
      "every offer needs a price");
  if (tab == Tab::BluePrint) {
    // The lengths are compared too, so the tab needs exactly one offer for each entry of
    // kCarStats, in that table's order.
    rules.Require(std::ranges::equal(FirstItems(offers), kCarStats, {}, {}, &CarStat::item),
                  "the order must be rockets, armour, engine, fuel");
  }
  if (tab == Tab::CarsBluePrints) {
    // Number and order must both match, so an offer for another car has to be added to this list
    // at the same place as in the shop's table.
    rules.Require(FirstItems(offers) == std::vector{BlueCar2, BlueCar3, BlueCar4, BlueCar5, BluePrintCar11,
                                                    BossEventCar, Vazuduve},
                  "the offers must be those of cars 1, 2, 3, 4, 10, 11 and 12");
  }
}

// Puts each tab through two gates before its own rules: the group must be there, and each of its
// offers must have an item. The rules in CheckGroup read the first item of an offer without
// asking, so they run only when both gates are passed.
void CheckShop() {
  const auto shop = ConfigLoader::NewShop();
  if (!shop) return;
  for (const Tab tab : {Tab::Coins, Tab::Prem, Tab::Fuel, Tab::BluePrint, Tab::MegaPack, Tab::CarsBluePrints,
                        Tab::BestOffer}) {
    const TableRules rules("CNFShopMagazine, " + EnumName(tab));
    const auto* group = shop->Group(tab);
    const auto isEmpty = [](const auto& offer) { return offer.TypeAndValue.empty(); };
    if (rules.RequirePresent(group) &&
        rules.Require(std::ranges::none_of(group->values, isEmpty), "every offer needs an item")) {
      CheckGroup(rules, tab, group->values);
    }
  }
}

void CheckCars() {
  if (!ConfigLoader::CarUpgrade()) return;
  for (int car = 0; car < CountCars(); ++car) {
    const TableRules rules(fmt::format("CNFCarUpgrade, car {}", car));
    const CarUpgreding& config = CarConfig(car);
    const Ref<Node> root = Templates::Load(config.CarPath);
    // A null root passes this rule; the three components are asked only of a template that was
    // loaded.
    rules.Require(
        !root || (root->Get<IControllsVehicle>() && root->Get<CONVehicleController>() &&
                  root->Get<CONSkinnerController>()),
        "the garage needs a vehicle input, a vehicle controller and a skinner on its template's root");
    // Only the types are compared, in order, with those of car 0. Cars may differ in the other
    // values of a bonus, but not in the number, kind or order of their bonuses.
    rules.Require(std::ranges::equal(config.StarsEffects, CarConfig(0).StarsEffects, {}, &StartItem::type,
                                     &StartItem::type),
                  "the garage's star panel needs all cars to earn their bonuses in one order");
    // SetCarBought puts a car with this flag at its highest levels, which would overwrite the
    // upgrades this one received before it was bought.
    rules.Require(car != Helpers::ATOMCAR || !config.CarIsFullUpgrade, "it is upgraded before it is owned");
  }
}

// The number of steps is a minimum, so a longer dialogue passes. A missing dialogue fails the same
// rule, because the test stops before it reads the steps.
void RequireDialogue(const TableRules& rules, const std::string& name, size_t steps) {
  const auto dialogue = ConfigLoader::Dialogue(name);
  rules.Require(dialogue && dialogue->stepsDialogue.size() >= steps, "the dialogue {} needs {} steps", name,
                steps);
}

void CheckGarageScene(Ref<Node> root, const std::string& file) {
  using Kind = GUIDataTutorial::eTypeTurorial;
  const Ref<GUIGarageView> view = root->GetInChildren<GUIGarageView>(Hidden::Include);
  // A scene without a garage view has nothing to check here, and without the car table there is no
  // count to compare with.
  if (!view || !ConfigLoader::CarUpgrade()) return;
  const TableRules rules(file);
  rules.Require(view->NameCars->ChildCount() == CountCars(), "every car needs a name plate");
  // The reward picks its picture by car index less 1: with 13 cars there must be 12 pictures, and
  // car 12 takes picture 11.
  rules.Require(
      std::ssize(root->GetInChildren<GUIGarageBlueprint>(Hidden::Include)->blueprints) == CountCars() - 1,
      "every car but the first needs a picture for its new blueprints");

  RequireDialogue(rules, "TutMechanic", 2);
  for (const auto& [kind, steps] : {std::pair{Kind::upgradeCar, 5}, std::pair{Kind::collectCar, 1}}) {
    const auto tutorial = FindBy(view->tutorialData->tutorialGarage, &GUIDataTutorial::Tutorials::type, kind);
    // The dialogue's name comes from the tutorial entry, so it can be looked up only once the
    // entry is found.
    if (rules.Require(tutorial, "the tutorial {} is missing", EnumName(kind)))
      RequireDialogue(rules, tutorial->NameDialog, steps);
  }
}

KV_CONTENT_CHECK(&CheckShop);
KV_CONTENT_CHECK(&CheckCars);
KV_CONTENT_CHECK(&CheckGarageScene);

}  // namespace
}  // namespace karvoss
