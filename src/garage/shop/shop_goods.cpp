/*
 * Turns an offer that has been paid for into changes in the save, and tells which offers still
 * apply. Grant hands each item of the offer to GrantItem, which tries its switch first, then the
 * stats in kCarStats, and last the rows of kCarBlueprints. The Source goes along with the item,
 * because a card and the best offer differ in caps, doubled coins and the time-limited car. No
 * price is checked or charged here, so the caller must have done that before it calls Grant.
 */
#include "garage/shop/shop_goods.h"

#include <ranges>

#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/remote/kv_prices.h"
#include "core/save/progress_game.h"
#include "garage/cars.h"
#include "garage/model/gui_garage_model.h"
#include "platform/time/clock.h"
#include "services/advert_wrapper.h"

namespace karvoss {
namespace {

using Item = ShopGoods::Item;
using Source = ShopGoods::Source;
using Counter = GUIShopPanel::eTypePanel;

constexpr const char* kReason = "Bought by Prem";

struct CarBlueprint {
  Item item;
  int car;
  // Applies to cards alone: a best offer may take the total past what the car needs.
  bool cappedOnCard;
  // Whether the garage then counts the new blueprints in.
  bool presentedFromCard;
  bool presentedFromBestOffer;
};

// In the order of their tab.
const std::vector<CarBlueprint> kCarBlueprints{
    {Item::BlueCar2, 1, false, true, true},
    {Item::BlueCar3, 2, false, true, true},
    {Item::BlueCar4, 3, false, true, true},
    {Item::BlueCar5, Helpers::DIZEDEDEVINDEX, true, true, true},
    {Item::BluePrintCar11, Helpers::HALLOWEENEVENTCAR, false, true, false},
    {Item::BossEventCar, Helpers::BOSSEVENTCAR, true, false, false},
    {Item::Vazuduve, Helpers::ATOMCAR, true, false, false},
};

void LoadGarage() { MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true); }

// Adds to the blueprints held. With 8 held, 5 bought and 10 needed, a capped card purchase ends at
// 10, and an uncapped one at 13.
void GrantCarBlueprints(const CarBlueprint& kind, int count, Source source) {
  auto& car = SavedCar(kind.car);
  const bool fromCard = source == Source::Card;
  int total = car.bluePrint + count;
  if (fromCard && kind.cappedOnCard) total = Clamp(total, 0, CarConfig(kind.car).CountBluePrint);
  // Both branches store the same total. They differ in whether it goes through SetBluePrint or
  // straight into the field, and the source picks which of the row's two flags decides that.
  if (fromCard ? kind.presentedFromCard : kind.presentedFromBestOffer) {
    car.SetBluePrint(total);
  } else {
    car.bluePrint = total;
  }
}

// The count of kEndlessFuel (-1) is a marker and not an amount: it sets the flag and must not
// reach the addition, which would take one unit away. The fuel pack is recorded with the same
// count in both cases.
void GrantFuel(int count) {
  auto& progress = ProgressCokies::progressGame();
  if (count == ShopGoods::kEndlessFuel) {
    progress.InfinityFuel = true;
  } else {
    progress.SetCountFuel(progress.CountFuel() + count);
  }
  KVPrices::AddFuelPack(count, kReason, ShopGoods::kPlace);
}

// Gives the whole car at once and selects it, without touching its blueprint count. The save is
// complete before the garage scene is loaded.
void GrantTimeLimitedCar() {
  auto& car = SavedCar(Helpers::DIZEDEDEVINDEX);
  car.bought = true;
  car.bluePrintShow = 0;
  ProgressCokies::progressGame().choosenCar = Helpers::DIZEDEDEVINDEX;
  GlobalGame::Instance()->UpdateMaxCapacity();
  LoadGarage();
}

// Returns the counter that the item goes into.
Counter GrantItem(const SCRShopMagazine::ValuesShop& item, Source source) {
  switch (item.type) {
    case Item::Coins:
      ProgressCokies::shop().SetMoney(item.value, kReason, ShopGoods::kPlace);
      return Counter::Coins;
    case Item::Prem:
      ProgressCokies::shop().AddPremMoney(item.value, "Bought prem money", ShopGoods::kPlace);
      return Counter::Premium;
    case Item::Fuel: GrantFuel(item.value); return Counter::Fuel;
    case Item::SkipAds:
      // Set in the save and in the running advert wrapper together, so that the two agree from
      // this moment on.
      ProgressCokies::progressGame().disableInterstitial = AdvertWrapper::instance()->disableInterstitial =
          true;
      return Counter::None;
    case Item::MultipleCoins:
      // The end time counts from now and replaces the earlier one: 3 days bought with 1 day left
      // end 3 days from now.
      if (source == Source::Card)
        ProgressCokies::progressGame().doubleCoins = Clock::UtcNow().AddDays(item.days);
      return Counter::None;
    case Item::DizeDedev:
      if (source == Source::Card) GrantTimeLimitedCar();
      return Counter::None;
    default: break;
  }
  if (const auto stat = std::ranges::find(kCarStats, item.type, &CarStat::item); stat != kCarStats.end()) {
    stat->Blueprints() += item.value;
    return stat->counter;
  }
  // Reached by types with neither a case above nor a row in kCarStats. The result is used
  // unchecked, so a new item type needs one of those or a row in kCarBlueprints.
  GrantCarBlueprints(*FindBy(kCarBlueprints, &CarBlueprint::item, item.type), item.value, source);
  return Counter::None;
}

}  // namespace

std::vector<GUIShopPanel::UpAnimation> ShopGoods::Grant(const Offer& offer, Source source) {
  std::vector<GUIShopPanel::UpAnimation> granted;
  for (const SCRShopMagazine::ValuesShop& item : offer.TypeAndValue) {
    // Items without a counter are granted all the same, but are left out of the returned list,
    // since the top bar has nowhere to show them.
    if (const Counter counter = GrantItem(item, source); counter != Counter::None)
      granted.push_back({counter, item.value});
  }
  return granted;
}

// Judges the offer by its first item alone, so an offer must have at least one item, and the order
// of a mixed one matters.
bool ShopGoods::IsOfUse(const Offer& offer) {
  const auto& progress = ProgressCokies::progressGame();
  const Item first = offer.TypeAndValue.at(0).type;
  if (first == Item::SkipAds) return !progress.disableInterstitial && !GlobalGame::Instance()->isNBO;
  // With endless fuel every fuel offer is turned down, the limited amounts too.
  return first != Item::Fuel || !progress.InfinityFuel;
}

bool ShopGoods::IsCarOpen(int position) {
  // Positions inside the table take their car from its row, and later ones follow the car number:
  // position 0 gives car 1, and position 7, just past the seven rows, gives car 8. Reordering the
  // rows therefore changes which offer a position means.
  const int car = position < std::ssize(kCarBlueprints) ? kCarBlueprints[position].car : position + 1;
  if (car >= CountCars() || HasAllBlueprints(car)) return false;
  if (car == Helpers::DIZEDEDEVINDEX) return KVGameConfig::CountDaysLeft() > 0;
  return car != Helpers::ATOMCAR || GlobalGame::VovodozudEventComplete();
}

void ShopGoods::CheckGarage() {
  // Looks at every car, not just the one whose blueprints were bought last.
  if (std::ranges::none_of(std::views::iota(0, CountCars()), HasAllBlueprints)) return;
  // The exchange sets the flag and returns its old value, so the tutorial is asked for only the
  // first time. The request must be in place before the garage loads, because the garage's
  // tutorials read it there.
  if (!std::exchange(ProgressCokies::progressGame().showCollectCar, true)) {
    GUIGarageModel::ShowTutorial = GUIDataTutorial::eTypeTurorial::collectCar;
  }
  LoadGarage();
}

// A car without a row falls back to BlueCar2, so the caller gets a valid item for any number.
Item ShopGoods::BlueprintItemOf(int car) {
  const auto kind = FindBy(kCarBlueprints, &CarBlueprint::car, car);
  return kind ? kind->item : Item::BlueCar2;
}

const ShopGoods::Offer& ShopGoods::Megapack(int pack) {
  return Found(ConfigLoader::NewShop()->Group(SCRShopMagazine::eTypePurchases::MegaPack))->values.at(pack);
}

}  // namespace karvoss
