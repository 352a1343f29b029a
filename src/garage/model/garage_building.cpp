// From blueprints to a car: the card, new blueprints, the building and the delivery.
#include "audio/music_manager.h"
#include "core/app/global_game.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/remote/kv_prices.h"
#include "core/save/progress_game.h"
#include "garage/model/gui_garage_model.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_garage_blueprint.h"
#include "garage/widgets/gui_garage_buy_panel_new.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/particles/particle_system.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "services/analytics_manager.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

using Goods = GUIShopPanel::eTypePanel;
using Item = SCRShopMagazine::eTypeShopBuy;

constexpr const char* KEYBLUEPRINT = "is_carBlueprint_reward";
constexpr const char* KEYSPEED = "Speed";
constexpr float kPauseAfterReward = 0.5f;  // Seconds.

// A clock set back would hold the build, and price its hurry, for the whole jump: it never has more left than
// it takes.
void HoldWithinItsLength(ProgressCokies::Shop::Car& car, float seconds) {
  const DateTime latest = Clock::UtcNow().AddSeconds(seconds);
  // For a build of 600 seconds and a clock set back by an hour just after the start, 4200 seconds
  // would be left; the end is moved to 600 seconds from now. A time within the limit stays as it
  // is, and the save is written only after a correction.
  if (car.constructTime <= latest) return;
  car.constructTime = latest;
  ProgressCokies::Commit();
}

}  // namespace

// The timers matter for a car that can be upgraded before it is bought: while an upgrade is under
// way on it, the card stays hidden.
bool GUIGarageModel::HasRoomForCard() {
  return !SavedCar(currentCar).bought && CountSavedTimers(currentCar) == 0;
}

void GUIGarageModel::MarkBlueprintsShown(int car) {
  SavedCar(car).bluePrintShow = SavedCar(car).showPrint = 0;
}

// The last match wins: with cars 2 and 5 both at 2, car 5 becomes the current one. Only a count of
// exactly 2 qualifies, and without a match the current car stays. currentCar is static, so a const
// method can set it.
void GUIGarageModel::CheckSecondBlueprint() const {
  for (int car = 0; car < CountCars(); ++car) {
    if (SavedCar(car).bluePrintShow == 2) currentCar = car;
  }
}

void GUIGarageModel::SetBlueprints(bool showupg, bool payAndBuild) {
  const auto& car = SavedCar(currentCar);
  // Read before the counter is cleared below: car refers to the save itself, so after
  // MarkBlueprintsShown it would read 0.
  const bool hasNew = car.bluePrintShow > 0;
  // The card first shows the count without the new blueprints: with 7 held and 2 of them new, it
  // shows 5. CheckAnimation brings it to 7 after the reward, and then calls PayAndBuild if asked.
  // Without new blueprints that call is made here at once, so only one of the two paths makes it.
  ShowCard(car.bluePrint - car.bluePrintShow, HasRoomForCard(), showupg, payAndBuild);
  if (hasNew) PresentNewBlueprints(showupg, payAndBuild);
  // An owned car has no card that would do so.
  if (car.bought) MarkBlueprintsShown(currentCar);
  if (payAndBuild && !hasNew) view->PayAndBuild();
}

void GUIGarageModel::ShowCard(int blueprints, bool show, bool showUpg, bool payAndBuild) {
  const auto& car = SavedCar(currentCar);
  // The buy button goes by the count passed in, not by the saved one. With 10 needed, 11 held and
  // 2 new, the first card shows 9 and no button; the button comes with the second card, after the
  // reward.
  const GUIGarageView::Card card{.carIndex = currentCar,
                                 .blueprints = blueprints,
                                 .show = show,
                                 .showBuyBtn = blueprints >= CarConfig(currentCar).CountBluePrint,
                                 .payAndBuild = payAndBuild};
  if (currentCar == Helpers::ATOMCAR) {
    Start(view->SetBluePrintProgressAtomicCar(
        card, car.bought || ProgressCokies::progressGame().startZovorevadEvent));
  } else {
    Start(view->SetBluePrintProgress(card, showUpg));
  }
  if (car.building) Build();
}

void GUIGarageModel::PresentNewBlueprints(bool showUpg, bool payAndBuild) {
  const auto& car = SavedCar(currentCar);
  // CheckAnimation waits for CountLoops to reach 0, so it must hold the number of new blueprints
  // before that routine starts, or the wait would be over at once.
  replay_->CountLoops = car.bluePrintShow;
  replay_->ValueBluePrint = car.bluePrint;
  replay_->ValueNeed = CarConfig(currentCar).CountBluePrint;
  replay_->TextBar = view->BarText;
  replay_->ProgressBar = view->Bar;

  // One new blueprint plays at normal speed, two or more at double speed.
  const float speed = car.bluePrintShow < 2 ? 1 : 2;
  mainCanvasAnimator->SetFloat(KEYSPEED, speed);
  Start(WaitStartObject(speed));
  mainCanvasAnimator->SetTrigger(KEYBLUEPRINT);
  // The pictures begin with car 1, since the first car has none.
  rewardBlueprint->SetIndex(currentCar - 1);
  rewardBlueprint->GetCount(car.bluePrintShow);
  _showReward = Start(CheckAnimation(showUpg, payAndBuild));
}

// The reward's own animator forgets what it is told before the canvas has shown it.
Routine GUIGarageModel::WaitStartObject(float speed) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  view->rewardAnimator->SetFloat(KEYSPEED, speed);
}

Routine GUIGarageModel::CheckAnimation(bool showUpg, bool payAndBuild) {
  co_await Until([this] { return replay_->CountLoops == 0; });
  MusicManager::SoundRewardInSaloon();
  co_await RealSeconds(mainCanvasAnimator->StateLength() + kPauseAfterReward);
  // The count is read from the save again and now includes the new blueprints. The card stays
  // hidden if the buy panel is open by this time.
  ShowCard(SavedCar(currentCar).bluePrint, HasRoomForCard() && !view->buyPanel->Active(), showUpg,
           payAndBuild);
  if (payAndBuild) view->PayAndBuild();
}

void GUIGarageModel::CompleteShowAddBlueprint() const {
  if (currentCar == Helpers::ATOMCAR) view->EnableWindowUpgrade();
}

void GUIGarageModel::BluePrintCheck() {
  auto& car = SavedCar(currentCar);
  // A build under way is left alone, so calling this again cannot push its end further off.
  if (!HasAllBlueprints(currentCar) || car.building) return;
  car.building = true;
  // The moment of completion is saved, not the time left, so the build goes on while the game is
  // closed.
  car.constructTime = Clock::UtcNow().AddSeconds(KVGameConfig::GetConstructTime(currentCar));
  ProgressCokies::Commit();
  Build();
}

void GUIGarageModel::Build() {
  view->SetBuilding();
  // ShowCard calls this again for a build already under way; without the stop, two countdowns
  // would drive the same view.
  setBuildTime.Stop();
  setBuildTime = Start(SetBuildTime());
}

Routine GUIGarageModel::SetBuildTime() {
  const float total = KVGameConfig::GetConstructTime(currentCar);
  while (Clock::UtcNow() < SavedCar(currentCar).constructTime) {
    // Repeated each frame because the clock can be set back during the countdown. It keeps the
    // time left from exceeding the total, which would take the fraction below 0. With 600 in total
    // and 150 left, the fraction is 0.75.
    HoldWithinItsLength(SavedCar(currentCar), total);
    const float left = SecondsUntil(SavedCar(currentCar).constructTime);
    view->SetBuildTime(left, (total - left) / total, PriceBuilding(left));
    co_await EndOfFrame();
  }
  view->SetReadyToBuild();
}

// The price is cut to a whole number but is never less than 1: at 2 a minute, 90 seconds cost 3,
// and 20 seconds come to 0.67 and cost 1.
int GUIGarageModel::PriceBuilding(float time) {
  return std::max(1, TruncateToInt(time / 60 * KVPrices::GetPriceForBuildMinute()));
}

void GUIGarageModel::BoostBuildTime() {
  auto& car = SavedCar(currentCar);
  // Held to its length before pricing, as in the countdown, so that the price charged follows the
  // same rule as the one shown.
  HoldWithinItsLength(car, KVGameConfig::GetConstructTime(currentCar));
  const int price = PriceBuilding(SecondsUntil(car.constructTime));
  if (price > ProgressCokies::shop().premMoney) {
    return GUIUpperPanel::Instance()->OpenWindowShop(Goods::Premium, price, Item::Coins);
  }
  // Moving the end to now is what finishes the build: the loop in SetBuildTime finds its time
  // reached and ends. The view gets its final state here without waiting for that.
  car.constructTime = Clock::UtcNow();
  view->SetBuildTime(0, 1, price);
  view->SetReadyToBuild();
  ProgressCokies::shop().AddPremMoney(-price, fmt::format("Boost Build Car {}", currentCar), "");
}

void GUIGarageModel::PayAndOpenCar() {
  // SetCarBought has this test too, but the money is taken before that call, so without it here a
  // second tap would pay again.
  if (SavedCar(currentCar).bought) return;
  const int price = CarConfig(currentCar).PriceConstuct;
  if (ProgressCokies::shop().money < price)
    return GUIUpperPanel::Instance()->OpenWindowShop(Goods::Coins, price, Item::Prem);
  ProgressCokies::shop().SetMoney(-price, "buy boss car", "garage");
  SetCarBought();
}

void GUIGarageModel::SetCarBought() {
  auto& car = SavedCar(currentCar);
  if (car.bought) return;
  MusicManager::AddBluePrintFinish();
  if (currentCar != 0) GlobalGame::LogEvent("Get_New_Car", {{"car_id", std::to_string(currentCar)}});
  AnalyticsManager::Log_Event("Garage", "Bought", FormatPadded(currentCar));

  // Ownership and levels are both set before Commit, so the save receives them together.
  car.bought = true;
  car.building = false;
  if (CarConfig(currentCar).CarIsFullUpgrade) car.SetAllLevels(ProgressCokies::Shop::Car::kHighestLevel);
  GlobalGame::Instance()->UpdateMaxCapacity();
  ProgressCokies::Commit();

  ChangedCar(showCurrentCar, currentCar != 0);
  particleUpd->Replay();
  // Blocked before the animation starts and released by its callback, so the block spans the whole
  // delivery.
  view->SetBlockChange(true);
  Skinner()->SetAllCarNormalWithAnimation({this, [this] { view->SetBlockChange(false); }});
}

}  // namespace karvoss
