// Entering and leaving the garage, and the change of the car on show.
#include "garage/model/gui_garage_model.h"

#include "audio/music_manager.h"
#include "core/remote/kv_game_config.h"
#include "core/save/progress_game.h"
#include "garage/carousel/gui_garage_rotator.h"
#include "garage/extras/light_changer_anim.h"
#include "garage/shop/gui_shop_magazine.h"
#include "garage/tutorial/garage_tutorials.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_garage_blueprint.h"
#include "garage/widgets/gui_garage_star.h"
#include "garage/widgets/gui_skip_boss_car.h"
#include "garage/widgets/showing.h"
#include "hub/logic_cross_menu.h"
#include "platform/particles/particle_system.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

using Self = GUIGarageModel;

constexpr float kPauseBeforeMusic = 0.5f;  // Seconds after the engine's roar.

}  // namespace

KV_REGISTER(GUIGarageModel);

// The order matters: BuildCarousel sets the two current indices that the later steps read, and
// SetTimers must fill Timers before ChangedCar hands them to the view and decides on the ticking.
void GUIGarageModel::OnStart() {
  if (!ProgressCokies::progressGame().TutorialPassed) MusicManager::StopAllMusic();
  MusicManager::SoundVolume();
  MANGameManager::SetSizeCarSave();

  BuildCarousel();
  Wire();
  SetTimers();
  tutorials->DropIfImpossible();
  MusicManager::SetChangeCar(currentCar);
  ChangedCar(showCurrentCar, true);

  MANGameManager::StateChange(MANGameManager::eStates::Garage, true);
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  bar->ChangeTypePanel(GUIUpperPanel::eTypePanel::Garage);
  bar->SetGarageView(false, false);
  bar->UpdatePanel();
  Start(StartMusic());
  MusicManager::StartGarageEffect();
  tutorials->Begin();
}

void GUIGarageModel::BuildCarousel() {
  _loadCars = LoadCarouselCars();
  // The exchange uses up the request, so that a later visit without one falls back to 0.
  showCurrentCar = ChooseEntryPosition(_loadCars, std::exchange(LoadToCar, 0));
  // The two indices are different things: position 2 on the carousel may hold the car with config
  // index 5. Saves and prices go by `currentCar`, the view by `showCurrentCar`.
  currentCar = _loadCars.at(showCurrentCar).idConfig;

  view->Init(_loadCars);
  view->GoToCar(showCurrentCar);
  rotator->Init();
  for (int position = 0; position < std::ssize(_loadCars); ++position) {
    const Ref<CONSkinnerController> skinner = view->SkinnerCars()[position];
    const bool owned = SavedCar(_loadCars[position].idConfig).bought;
    SetCurrentSkinner(position);
    skinner->SetWeapon(0);
    skinner->SetShowShooter(false);
    skinner->SetAllCarHolographic(!owned);
    // The first position is never shown as locked, whether its car is owned or not; ChangedCar
    // keeps the same rule.
    view->ChangeLockCar(position, position != 0 && !owned);
  }
}

void GUIGarageModel::Wire() {
  replay_ = mainCanvasAnimator->GetBehaviour<RePlayAnimator>();
  replay_->OnCompleteLoop = {this, &Self::CompleteShowAddBlueprint};
  view->upgradeButton += {this, &Self::UpgradeChange};
  view->boostButton += {this, &Self::Boost};
  view->SkipBossCar->OnSkipCar += {this, &Self::BossCarSkip};

  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  bar->_newShopPanel->OnClose += {this, &Self::OnShopClosed};
  bar->backButton->onClick += {this, &Self::GetBack};
}

void GUIGarageModel::OnShopClosed() {
  if (!IsOpen()) return;
  // Showing the same car again picks up whatever was bought in the shop.
  _previewMode ? PreviewModeChange() : ChangedCar(showCurrentCar, true);
}

Routine GUIGarageModel::StartMusic() {
  co_await RealSeconds(MusicManager::GetChangeCar(ProgressCokies::progressGame().choosenCar) +
                       kPauseBeforeMusic);
  // The shop has music of its own, and starts the garage's when it closes.
  if (!GUIUpperPanel::Instance()->_newShopPanel->Active()) MusicManager::GarageBackMusic();
}

void GUIGarageModel::OnFrame() {
  WatchWallet();
  // Timers of cars not on show are counted down as well, so they become ready too. The loop holds
  // references into the vector, so nothing that CountDown calls may add or erase a timer.
  for (TimeInfo& timer : Timers) CountDown(timer);
}

void GUIGarageModel::OnDisable() {
  MusicManager::StopBackGarage();
  MusicManager::StopGarageMotor();
  MusicManager::StopGarageEffect();
  MusicManager::StopTimeUpgrade();
  // Otherwise StartMusic, if still waiting, could start the garage's music after the garage was
  // left.
  StopAllRoutines();
}

void GUIGarageModel::GetBack() {
  const auto& car = SavedCar(currentCar);
  auto& progress = ProgressCokies::progressGame();
  // A car that is not owned or is cooling down is not chosen, and the earlier choice stays. A
  // special car becomes the chosen one but leaves `choosenNoBossCar` alone.
  if (car.bought && !car.IsCoolingDown()) {
    progress.choosenCar = currentCar;
    if (!car.isSpecialCar) progress.choosenNoBossCar = currentCar;
  }
  MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, true);
  LogicCrossMenu::StartState = MANGameManager::PrevState();
}

// Also serves to redraw the car already on show, as OnStart and OnShopClosed do. A position off
// the carousel throws in `at` before anything has changed.
void GUIGarageModel::ChangedCar(int index, bool showUpg) {
  const int previous = std::exchange(currentCar, _loadCars.at(index).idConfig);
  showCurrentCar = index;
  // The open offer belonged to the car shown before.
  _choosenUp.clear();
  const auto& car = SavedCar(currentCar);

  Start(ChangeCarAnimator());
  replay_->Cancel();
  // These two routines were started for the earlier display and would go on changing this one.
  _showReward.Stop();
  setBuildTime.Stop();

  // The hint is used up by the first car shown after it was set.
  view->SetShowBuyCar(std::exchange(ShowBuyThisCar, false));
  view->SwipeObject->SetActive(false);
  view->EnableWindowUpgrade();
  view->HideBuyStatistics();
  view->ChangeLockCar(index, index != 0 && !car.bought);
  view->SetCarIdling(index, car.bought);
  view->SetAllNewStatistics(Timers, currentCar);
  view->WraithMessageShow(currentCar);
  view->SetFuelCost(KVGameConfig::GetNeedFuel(currentCar));
  ShowOnly(view->NameCars->Children(), currentCar);
  // On entry BuildCarousel has already set `currentCar`, so the first call does not count as a
  // change of car.
  ShowStars(showUpg, currentCar != previous);

  SetBlueprints(showUpg, car.isSpecialCar && !car.bought);
  ShowLevels();
  UpdateProgressCar();
  GetProgress();
  CheckCooldown();
  CheckEventLockedCar();
  CheckUpgradeCar();
  lampAnim->ChangeColor(currentCar);
  // The ticking depends on the car on show, so it is decided anew after each change.
  TimersUpgrade();
  PlayCarSounds();
}

Routine GUIGarageModel::ChangeCarAnimator() {
  mainCanvasAnimator->SetBool("ChangeCar", true);
  // The flag stays up until the end of the frame for the animator to see it, and is then lowered
  // so that the change does not play again.
  co_await EndOfFrame();
  mainCanvasAnimator->SetBool("ChangeCar", false);
}

void GUIGarageModel::ShowStars(bool shown, bool isOtherCar) const {
  if (isOtherCar) view->Stars->ChangeCar();
  if (!shown) return view->Stars->DisableStarsEffect();
  view->Stars->EnableObject();
  view->Stars->SetStarProgress(currentCar);
}

void GUIGarageModel::PlayCarSounds() const {
  MusicManager::StopGarageMotor();
  // The motor of the last car is stopped first, so a car that is not owned stands silent.
  if (!SavedCar(currentCar).bought) return;
  if (showCurrentCar != currentCar) MusicManager::SetChangeCar(showCurrentCar);
  MusicManager::MotorGarageCar();
}

}  // namespace karvoss
