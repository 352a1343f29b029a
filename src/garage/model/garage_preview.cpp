// Which parts the car on show wears, and the preview in which the player turns it about.
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "garage/carousel/gui_garage_rotator.h"
#include "garage/model/gui_garage_model.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_skip_boss_car.h"
#include "garage/widgets/showing.h"
#include "mission/effects/particle_emitt.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_toggle.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

using Skin = CONSkinnerController;

constexpr const char* PREVIEWKEY = "PreviewMode";
constexpr int kHighestLevel = ProgressCokies::Shop::Car::kHighestLevel;
// Matched by position to kCarStats: SetCurrentSkinner takes the stat and its setter with the same
// index.
constexpr PerStat<void (Skin::*)(int, bool, bool)> kShowLevel{&Skin::SetDamageUpgrade, &Skin::SetArmorUpgrade,
                                                              &Skin::SetSpeedUpgrade, &Skin::SetFuelUpgrade};

}  // namespace

// Skinners are found by place in the row, showCurrentCar, and not by the car's index in the
// tables, currentCar.
Ref<CONSkinnerController> GUIGarageModel::Skinner() const { return view->SkinnerCars().at(showCurrentCar); }

void GUIGarageModel::SetCurrentSkinner(int position) const {
  // Translates the place in the row into the car's index. The save and the timers need the index,
  // the view needs the place.
  const int car = _loadCars.at(position).idConfig;
  const bool canChange = SavedCar(car).bought || car == Helpers::ATOMCAR;
  for (size_t i = 0; i < kCarStats.size(); ++i) {
    const CarStat& stat = kCarStats[i];
    const bool isUnderWay = FindSavedTimer(car, stat.key) != nullptr;
    // The car wears the level it is heading for: at level 2, an upgrade under way or one the
    // player has chosen shows 3. Both together still add only 1. A choice counts for the current
    // car alone, a timer for whichever car it belongs to.
    const bool isComing = isUnderWay || (car == currentCar && _choosenUp == stat.key);
    std::invoke(kShowLevel[i], *view->SkinnerCars().at(position), stat.LevelOn(car) + isComing, isUnderWay,
                canChange);
  }
}

// Changes only the looks. The saved levels stay as they are, and SetCurrentSkinner brings the car
// back to them when the preview is off.
void GUIGarageModel::CarPreviewShowUpgrades(bool res) {
  if (!res) return SetCurrentSkinner(showCurrentCar);
  Skinner()->SetAllUpgrades(kHighestLevel, kHighestLevel, kHighestLevel, kHighestLevel);
}

void GUIGarageModel::CheckUpgradeCar() {
  // The wasteland car is upgraded during its event, and owning it before then changes nothing.
  const bool offersFullLooks = currentCar == Helpers::ATOMCAR
                                   ? !ProgressCokies::progressGame().startZovorevadEvent
                                   : !SavedCar(currentCar).bought;
  SetShown(view->previewUpgradeCar, offersFullLooks);
  // The toggle counts only while it is on offer; otherwise the car returns to its saved looks even
  // if the toggle was left on.
  CarPreviewShowUpgrades(offersFullLooks && view->previewUpgradeCar->IsOn());
}

void GUIGarageModel::PreviewModeChange() {
  // The delivery has the car's looks to itself.
  if (Skinner()->Animating()) return;
  // Flipped before the rest, since everything below reads it as the mode being entered.
  _previewMode = !_previewMode;
  view->SwipeObject->SetActive(false);
  rotator->SetPreviewMode(_previewMode);
  mainCanvasAnimator->SetBool(PREVIEWKEY, _previewMode);
  // A vehicle may have no TurboGraphics, and then nothing is switched.
  if (const auto exhaust = view->Vehicles().at(showCurrentCar)->TurboGraphics)
    exhaust->SetEmitParticles(_previewMode);

  const bool owned = SavedCar(currentCar).bought;
  // A car that is not owned is a hologram outside the preview and solid within it; an owned car is
  // solid in both.
  Skinner()->SetAllCarHolographic(!_previewMode && !owned);
  // Leaving the preview ends here, with ChangedCar called for the same place in the row. The steps
  // after this block belong to entering it.
  if (!_previewMode) {
    view->previewUpgradeCar->SetOnQuietly(false);
    return ChangedCar(showCurrentCar, true);
  }
  view->SkipBossCar->SetActive(false);
  view->ChangeLockCar(showCurrentCar, false);
  SetShown(view->previewUpgradeCar, !owned);
  // For a car not owned the toggle starts on, in step with the full upgrades shown by the next
  // line. An owned car starts with its saved looks.
  view->previewUpgradeCar->SetOnQuietly(!owned);
  CarPreviewShowUpgrades(!owned);
}

}  // namespace karvoss
