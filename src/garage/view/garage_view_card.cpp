// The garage view's blueprint card, the building of a car, and the notices about event cars.
#include "core/app/global_game.h"
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/halloween_event_mission.h"
#include "garage/model/gui_garage_model.h"
#include "garage/shop/shop_goods.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/animation/animator.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

// The card and the upgrades take turns here: showing one hides the other. Car 0 has no card, as
// the card pictures begin with car 1, so FillCard is skipped for it.
Routine GUIGarageView::SetBluePrintProgress(Card card, bool showUpgrades) {
  ShowCardButtons(card);
  if (showUpgrades) SetActiveUpgrades(!card.show);
  if (card.show && card.carIndex >= 1) co_await FillCard(card, !GUIGarageModel::Car4Buy());
}

// Unlike SetBluePrintProgress, this takes the upgrades' visibility from the caller and fills the
// card even when it is hidden, so the blueprints are marked as shown either way.
Routine GUIGarageView::SetBluePrintProgressAtomicCar(Card card, bool showUpgrade) {
  ShowCardButtons(card);
  // The upgrades make way for the new blueprints, and come back when those have been counted in.
  if (!card.show && SavedCar(card.carIndex).bluePrintShow != 0) _parentUpgrades->SetActive(false);
  SetActiveUpgrades(showUpgrade);
  co_await FillCard(card, GlobalGame::VovodozudEventComplete());
}

// Resets the card to the state of a car that is not being built. SetBuilding, SetReadyToBuild and
// PayAndBuild change the buttons from there, so they have to come after it.
void GUIGarageView::ShowCardButtons(const Card& card) const {
  SetShown(constructBtn, card.showBuyBtn && !card.payAndBuild);
  ParentPayAndConstruct->SetActive(card.payAndBuild);
  SetShown(payAndConstruct, card.payAndBuild);
  SetShown(Bar, true);
  ParentBar->SetActive(true);
  SetShown(BuyBtn, false);
  SetShown(buildBtn, false);
  SetShown(TimerBar, false);
  ShowBluePrintWindow(card.show);
  _showPreviewAnimationButton->SetBool("show_glow", card.show);
}

Routine GUIGarageView::FillCard(Card card, bool soldInShop) {
  const auto& saved = SavedCar(card.carIndex);
  const CarUpgreding& config = CarConfig(card.carIndex);
  BlockAnim = true;
  SimpleCard->SetActive(true);
  // The lists begin with car 1, so car 3 is at position 2.
  ShowOnly(CarsCard, card.carIndex - 1);
  ShowOnly(CarNames, card.carIndex - 1);
  CounterText->SetNumber(card.blueprints);
  // A building whose time is up has no wait left to show, so the bar goes.
  if (saved.building && saved.constructTime <= Clock::UtcNow()) ParentBar->SetActive(false);
  TimerConstruct->SetActive(saved.building);
  // The text leaves out the blueprints not yet shown: with 12 saved, 3 of them new, and 20 needed,
  // it is made from 9 and 20.
  BarText->text = FormatShare(saved.bluePrint - saved.bluePrintShow, config.CountBluePrint);
  // Without the cast this would be a whole-number division, and 9 of 20 would give 0 instead of
  // 0.45.
  Bar->SetFill(static_cast<float>(card.blueprints) / config.CountBluePrint);
  PriceConstruct->SetNumber(config.PriceConstuct);
  PlusObject->SetActive(soldInShop && card.blueprints <= config.CountBluePrint && !saved.isSpecialCar &&
                        !saved.building);

  co_await EndOfFrame();
  // Only after the text above has been made from `bluePrintShow`, and after the card has had a
  // frame on screen.
  GUIGarageModel::MarkBlueprintsShown(card.carIndex);
  BlockAnim = false;
}

// `BarText` now serves for the time left, which SetBuildTime writes, and `BuyBtn` offers to skip
// the wait.
void GUIGarageView::SetBuilding() const {
  SetShown(Bar, false);
  SetShown(constructBtn, false);
  SetShown(payAndConstruct, false);
  PlusObject->SetActive(false);
  ParentPayAndConstruct->SetActive(false);
  TimerConstruct->SetActive(true);
  SetShown(TimerBar, true);
  SetShown(BuyBtn, true);
}

void GUIGarageView::SetBuildTime(float time, float progress, int currentCost) const {
  PriceText->SetNumber(currentCost);
  BarText->text = FormatWait(time);
  // The comparison is exact, so the bar goes only when the caller passes 0 itself and not a small
  // remainder.
  if (time == 0) ParentBar->SetActive(false);
  TimerBar->SetFill(progress);
}

void GUIGarageView::SetReadyToBuild() const {
  SetShown(BuyBtn, false);
  SetShown(payAndConstruct, false);
  ParentPayAndConstruct->SetActive(false);
  ParentBar->SetActive(false);
  SetShown(buildBtn, true);
}

void GUIGarageView::PayAndBuild() const {
  SetShown(payAndConstruct, true);
  ParentPayAndConstruct->SetActive(true);
  SetShown(BuyBtn, false);
  SetShown(buildBtn, false);
}

// Does nothing during a tutorial, for the event car before its event is complete, for a car with
// all its blueprints, or when Car4Buy holds. Otherwise the shop opens with this car's blueprint
// named, which lets SetPanel mark it.
void GUIGarageView::OpenBluePrintShop() const {
  const int car = GUIGarageModel::currentCar;
  if (GUIGarageModel::ShowTutorial != GUIDataTutorial::eTypeTurorial::none) return;
  if (car == Helpers::ATOMCAR && !GlobalGame::VovodozudEventComplete()) return;
  if (HasAllBlueprints(car) || GUIGarageModel::Car4Buy()) return;
  GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::CarsBluePrints, 1,
                                            ShopGoods::BlueprintItemOf(car));
}

void GUIGarageView::ShowLockedCar(int carIndex, bool show, int needLevel) const {
  parentLockedCar->SetActive(show);
  for (const auto& [car, notice] : {std::pair{Helpers::ATOMCAR, lockedLocalizedCarVovodozud},
                                    std::pair{Helpers::BOSSEVENTCAR, lockedLocalizedCarVeridirerov}}) {
    // At most one notice shows, the one for `carIndex`. Both are filled with the level, whichever
    // is on show.
    SetShown(notice, show && carIndex == car);
    notice->FillIn(needLevel);
  }
}

// Shown only after the Halloween event has ended, to a player who never started it and has neither
// the car nor all of its blueprints.
void GUIGarageView::WraithMessageShow(int carIndex) const {
  WraithMessage->SetActive(carIndex == Helpers::HALLOWEENEVENTCAR && !SavedCar(carIndex).bought &&
                           !HasAllBlueprints(carIndex) && !ProgressCokies::HalloweenEvent().playeStartEvent &&
                           Clock::UtcNow() > ConfigLoader::HalloweenEvent()->GetDateEndHalloweenEvent());
}

}  // namespace karvoss
