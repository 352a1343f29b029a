// The garage view's wiring and its carousel.
#include "garage/view/gui_garage_view.h"

#include "core/helpers/helpers.h"
#include "garage/carousel/gui_garage_car_select.h"
#include "garage/carousel/horizontal_scroll_snap.h"
#include "garage/model/gui_garage_model.h"
#include "garage/unwired/gui_garage_buy_panel.h"
#include "garage/widgets/gui_garage_bricks.h"
#include "garage/widgets/gui_garage_buy_info.h"
#include "garage/widgets/gui_garage_buy_panel_new.h"
#include "garage/widgets/gui_garage_star.h"
#include "garage/widgets/gui_skip_boss_car.h"
#include "mission_ui/dialogue/gui_dialogue_controller.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

constexpr int kAnimatedChild = 1;  // Of a car.
constexpr float kDustFadeSeconds = 0.2f;
// In layout units: how far the arrow to the back button reaches into the names, with a gap.
constexpr float kWayBackRoom = 60;

}  // namespace

KV_REGISTER(GUIGarageView);

// The carousel has to be filled before SetCarIdling looks up its cars. Changed is attached last,
// so the model hears nothing of position changes made during the setup.
void GUIGarageView::Init(const std::vector<CarLoad>& cars) {
  WireStats();
  WireButtons();
  _garageSelect->Init(cars);
  // The two numbers differ in kind: `i` is the place in the carousel, `idConfig` the car's index
  // in the save. Only cars already bought run their engines.
  for (int i = 0; i < std::ssize(cars); ++i) SetCarIdling(i, SavedCar(cars[i].idConfig).bought);
  _garageSelect->scrollSnap->OnChange += {this, &GUIGarageView::Changed};
}

void GUIGarageView::WireStats() {
  for (const CarStat& stat : kCarStats) {
    // The key is copied into the callback, which lives on after the loop.
    const Callback<> choose{this, [this, key = stat.key] { upgradeButton(key); }};
    const auto item = Item(stat.key);
    item->button->onClick += choose;
    // Decided once, at Init: if the upgrade tutorial is not on by then, the tutorial button stays
    // without this callback.
    if (item->buttonTutorial && GUIGarageModel::IsUpgradeTutorial()) item->buttonTutorial->onClick += choose;
  }
  // Both sets are wired whether or not the tutorial runs, as InfosInUse may switch from one to the
  // other later.
  for (const auto& rows : {infos, infosTutorial}) {
    for (const Ref<GUIGarageBuyInfo>& row : rows) {
      row->OnSetPressed += {this, &GUIGarageView::OnSetUpgrade};
      row->OnBoostPressed += {this, [this](std::string key) { boostButton(std::move(key)); }};
      row->Hide();
    }
  }
  for (const Ref<GUIGarageBuyPanelNew>& panel : {buyPanel, _buyPanelTutorialNew}) {
    panel->OnBuy += {model, &GUIGarageModel::Bought};
    panel->onClose += {model, &GUIGarageModel::ClosedBuy};
    // Closing the panel also makes the stats visible again, after SetBuyStatistics made them
    // transparent.
    panel->onClose += {this, &GUIGarageView::SetAlphaUpgradeStats};
  }
}

void GUIGarageView::WireButtons() {
  constructBtn->onClick += {model, &GUIGarageModel::BluePrintCheck};
  BuyBtn->onClick += {model, &GUIGarageModel::BoostBuildTime};
  payAndConstruct->onClick += {model, &GUIGarageModel::PayAndOpenCar};
  buildBtn->onClick += {model, &GUIGarageModel::SetCarBought};
  previewButton->onClick += {model, &GUIGarageModel::PreviewModeChange};
  previewUpgradeCar->onChanged += {model, &GUIGarageModel::CarPreviewShowUpgrades};
  shopBluePrint->onClick += {this, &GUIGarageView::OpenBluePrintShop};
}

// Clears the last car's build and pay buttons before the model is told of the new position.
void GUIGarageView::Changed(int position) const {
  SetShown(constructBtn, false);
  ParentPayAndConstruct->SetActive(false);
  model->ChangedCar(position, true);
}

void GUIGarageView::OnSetUpgrade(std::string key) const {
  model->UpgradeSet(key);
  // Asked after the model has set the upgrade, so that the answer takes it into account. Only this
  // car can show its card beside the upgrades.
  if (GUIGarageModel::currentCar == Helpers::ATOMCAR) ShowBluePrintWindow(GUIGarageModel::HasRoomForCard());
}

const std::vector<Ref<CONSkinnerController>>& GUIGarageView::SkinnerCars() const {
  return _garageSelect->carSkinners;
}
const std::vector<Ref<CONVehicleController>>& GUIGarageView::Vehicles() const {
  return _garageSelect->vehicles;
}

void GUIGarageView::GoToCar(int position) const { _garageSelect->scrollSnap->SetPositionImmediate(position); }
void GUIGarageView::ChangeLockCar(int position, bool locked) const {
  _garageSelect->ChangePanel(position, locked);
}
void GUIGarageView::SetBlockChange(bool block) const { _garageSelect->scrollSnap->blockChange = block; }

void GUIGarageView::ActiveCarInGarage(int position, bool state, float plusPosition) const {
  // A position past the end is ignored. Negative ones are not caught here, so the caller must pass
  // 0 or more.
  if (position >= std::ssize(SkinnerCars())) return;
  const Ref<Node> car = SkinnerCars()[position]->node;
  car->SetActive(state);
  // The lift is added to the present position: showing a car twice with 0.5 raises it by 1 in all,
  // and hiding it does not lower it again.
  if (state) car->SetPosition(car->Position() + kUp * plusPosition);
}

void GUIGarageView::SetCarIdling(int position, bool idling) const {
  const Ref<Node> car = SkinnerCars().at(position)->node;
  // The animator is looked for on the second child, so a car with fewer than two children has
  // nothing to switch. A second child without an animator is passed over as well.
  if (car->ChildCount() <= kAnimatedChild) return;
  if (const Ref<Animator> animator = car->Child(kAnimatedChild)->Get<Animator>())
    animator->SetEnabled(idling);
}

void GUIGarageView::SetTutorialArrowBack() const {
  TutorialArrow->SetActive(true);
  // Every name is moved, not just the one on show, so the room for the arrow stays when the player
  // goes on to another car.
  for (const Ref<Node>& name : NameCars->ChildrenView())
    UiRect::Of(name)->SetMargin({.leftBottom = {kWayBackRoom, 0}});
}

Routine GUIGarageView::ColorParticle(Color colour) {
  // The starting colour is read once, so the fade runs evenly: halfway through, at 0.1 of 0.2
  // seconds, the dust is an equal mix of both colours. SetProgress differs in that it starts each
  // step from the present value.
  const Color from = _system->color;
  for (float elapsed = 0; elapsed < kDustFadeSeconds;) {
    elapsed += Time::Delta();
    _system->color = Lerp(from, colour, elapsed / kDustFadeSeconds);
    co_await EndOfFrame();
  }
}

}  // namespace karvoss
