/*
 * Draws a car's upgrade steps as segments and its earned stars with their bonuses. SetStarProgress
 * first draws the state that the player has already seen, then lets FillSegments animate the newer
 * steps and marks those whose timers run. What has been seen is kept in the saved car, and
 * ChangeCar cuts the animation short.
 */
#include "garage/widgets/gui_garage_star.h"

#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "garage/cars.h"
#include "garage/widgets/showing.h"
#include "platform/animation/animator.h"
#include "platform/text/format.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIGarageStar);

void GUIGarageStar::OnStart() {
  // A negative index means that no car has been drawn yet; one that was set earlier is kept.
  if (shownCar_ < 0) SetStarProgress(ProgressCokies::progressGame().choosenCar);
}

void GUIGarageStar::SetStarProgress(int car) {
  auto& saved = SavedCar(car);
  // The Zovorevad car is driven and upgraded before it is owned.
  if (!saved.bought && car != Helpers::ATOMCAR) return DisableStarsEffect();
  // Drawing the same car again does not stop its running animation; another car's must not go on
  // in these segments.
  if (std::exchange(shownCar_, car) != car) _showPlayUpgrade.Stop();

  const int done = saved.CountUpgrades();
  HideEffects();
  ShowStars(car);
  // With 3 steps seen and 5 done, three start out full and the routine fills the segments at 3 and
  // 4.
  ShowSegments(std::min(done, saved.showUpgrade));
  // While the panel is hidden, the steps are kept for its next showing.
  if (saved.showUpgrade != done && IsRunning()) {
    // The steps count as seen as soon as the routine starts, so they do not play again if it is
    // stopped halfway.
    _showPlayUpgrade = Start(FillSegments(car, std::exchange(saved.showUpgrade, done), done));
  }
  // Timed steps follow the finished ones. This comes after ShowSegments, which would reset their
  // colour and animation.
  for (int i = 0; i < CountSavedTimers(car); ++i) NextUpgrage(done + i);
  saved.showStars = Helpers::GetPlayerStar(car);
}

std::string GUIGarageStar::BonusText(const StartItem& bonus) {
  switch (bonus.type) {
    case ETypeStarEffect::Health: return "+" + FormatReal(bonus.value * 100) + "%";
    case ETypeStarEffect::Rocket: return fmt::format("+{}", TruncateToInt(bonus.value));
    case ETypeStarEffect::Nitro: return "+";
    case ETypeStarEffect::MinusFuel: return fmt::format("-{}", TruncateToInt(bonus.value));
  }
  return "";
}

void GUIGarageStar::ShowStars(int car) const {
  // All go dark first, because a car need not have every type of bonus and the loop below touches
  // only those it has.
  for (const StarGarageItem& item : StarItems) item.ActiveGo->SetActive(false);
  const std::vector<StartItem>& bonuses = CarConfig(car).StarsEffects;
  for (int star = 0; star < std::ssize(bonuses); ++star) {
    const auto item = FindBy(StarItems, &StarGarageItem::type, bonuses[star].type);
    item->Value->text = BonusText(bonuses[star]);
    item->ActiveGo->SetActive(star < Helpers::GetPlayerStar(car));
  }
}

void GUIGarageStar::ShowSegments(int filled) const {
  for (const Ref<Animator>& animator : _animators) SetAnimated(animator, false);
  for (int step = 0; step < std::ssize(_imagesUpg); ++step) {
    _imagesUpg[step]->color = _defaultColor;
    _imagesUpg[step]->SetFill(step < filled ? 1 : 0);
  }
}

void GUIGarageStar::NextUpgrage(int step) const {
  if (step >= std::ssize(_imagesUpg)) return;
  _imagesUpg[step]->color = _greenColor;
  _imagesUpg[step]->SetFill(1);
  SetAnimated(_animators.at(step), true);
}

Routine GUIGarageStar::FillSegments(int car, int start, int finish) {
  const std::vector<int>& starSteps = CarConfig(car).StarsPosition;
  for (int step = start; step < finish && step < std::ssize(_imagesUpg); ++step) {
    _particleUpg.at(step)->SetActive(true);
    for (float elapsed = 0; elapsed < _timeUpUpg;) {
      elapsed += Time::Delta();
      _imagesUpg[step]->SetFill(elapsed / _timeUpUpg);
      co_await EndOfFrame();
    }
    // StarsPosition counts steps from 1. With {5, 10}, finishing the segment at index 4 bursts the
    // first star, and index 9 the second.
    const auto star = std::ranges::find(starSteps, step + 1);
    if (star == starSteps.end()) continue;
    for (const Ref<Node>& burst : StarItems.at(star - starSteps.begin())._particles) burst->SetActive(true);
  }
}

void GUIGarageStar::ChangeCar() const {
  // The routine goes first, or it could show further effects after they have been hidden.
  _showPlayUpgrade.Stop();
  HideEffects();
}

void GUIGarageStar::HideEffects() const {
  for (const StarGarageItem& item : StarItems) SetAllShown(item._particles, false);
  SetAllShown(_particleUpg, false);
}

}  // namespace karvoss
