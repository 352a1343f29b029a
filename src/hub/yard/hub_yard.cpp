/*
 * Turns taps on the yard's objects into actions and keeps the chosen car on its stand.
 * ClickObjectCrossmenu filters out swipes and passes a node to Tap, which finds its kind in
 * ListObjectCollider for Work to act on. While the hub waits for the saloon, Work ignores the map,
 * the video and the daily missions. OnCreate gathers the owned cars, ClickChangeCar steps through
 * them, and SetActiveCarCrossmenu builds a model when it is first needed. The chest goes from
 * OpenChest to ChestClosed, while HubMarkers holds the flag that it is opening.
 */
#include "hub/yard/hub_yard.h"

#include "audio/music_manager.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/save/game_mission.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "events/chest/gui_daily_rewards.h"
#include "events/chest/gui_timer_open_next_box.h"
#include "events/daily_missions/gui_week_game_tasks.h"
#include "events/panel/gui_events_controller.h"
#include "hub/campaign.h"
#include "hub/logic_cross_menu.h"
#include "hub/visible_cross_menu.h"
#include "hub/yard/hub_markers.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"
#include "services/advert_wrapper.h"
#include "services/windows/gui_reward_video_window.h"
#include "vehicles/looks/skinner_controller.h"

namespace karvoss {
namespace {

constexpr int kNoWeapon = -1;

// A car's template without all that would make it drive, shoot or smoke.
Ref<Node> BuildDisplayCar(int car, Ref<Node> stand) {
  const Ref<Node> model = Node::Create(fmt::format("Car{}", car), stand);
  // Switched off before the template is placed in it, so the copy lies under an inactive node
  // while its parts are being disabled.
  model->SetActive(false);
  const Ref<Node> copy =
      Instantiate(Templates::Load(ConfigLoader::CarUpgrade()->Cars.at(car).CarPath), model);
  // The holder is inactive here, so hidden parts must be asked for.
  for (const Ref<Component>& part : copy->GetAllInChildren<Component>(Hidden::Include)) {
    if (!part.As<MeshRenderer>() && !part.As<CONSkinnerController>()) part->SetEnabled(false);
  }
  return model;
}

void StandOnFloor(Ref<Node> model) {
  Bounds bounds;
  for (const Ref<MeshRenderer>& mesh : model->GetAllInChildren<MeshRenderer>())
    bounds.Add(mesh->WorldBounds());
  if (!bounds.IsEmpty())
    model->SetPosition(model->Position() + kUp * (model->Parent()->Position().y - bounds.min.y));
}

}  // namespace

KV_REGISTER(HubYard, ClickObjectCrossmenu);

void HubYard::OnCreate() {
  const std::vector<CarUpgreding>& cars = ConfigLoader::CarUpgrade()->Cars;
  for (int car = 0; car < std::ssize(cars); ++car) {
    if (ProgressCokies::shop().cars.at(car).bought) _openCars.push_back(car);
  }
  // Owned cars 0, 2 and 5 with garage positions 3, 1 and 2 are stepped through as 2, 5, 0.
  std::ranges::sort(_openCars, {}, [&](int car) { return cars[car].GaragePosition; });
  for (const EventWork arrow : {EventWork::NextCar, EventWork::PrevCar})
    ShowObjects(arrow, _openCars.size() > 1);
}

void HubYard::OnEnable() { SetActiveCarCrossmenu(ProgressCokies::progressGame().choosenCar); }

void HubYard::ShowObjects(EventWork kind, bool shown) const {
  for (const ObjectWork& object : ListObjectCollider) {
    if (object.WorkClick == kind) object.Obj->SetActive(shown);
  }
}

void HubYard::Tap(Ref<Node> object) {
  if (const auto found = FindBy(ListObjectCollider, &ObjectWork::Obj, object)) Work(found->WorkClick);
}

void HubYard::Work(EventWork kind) {
  const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance();
  const bool isFree = !hub->IsWaitingForSaloon();
  switch (kind) {
    case EventWork::LoadMap:
      if (isFree) hub->ClickHandlerMap(false, true, "");
      return;
    case EventWork::Garage: return hub->ClickHandlerGarage(false);
    case EventWork::Bar: return hub->ClickHandlerBar(false);
    case EventWork::Advertising:
      // The handle keeps a second tap from firing the camera's trigger again while the first move
      // is under way.
      if (isFree && OffersVideo() && !advertCamera_.IsRunning()) advertCamera_ = Start(ShowAdvertCamera());
      return;
    case EventWork::Daily:
      if (isFree && HasReachedDailyMissions()) ClickHandlerDayliMission();
      return;
    case EventWork::DailyReward: return ClickHandlerDayliReward();
    case EventWork::NextCar: return ClickChangeCar(1);
    case EventWork::PrevCar: return ClickChangeCar(-1);
    case EventWork::GameEvents:
      if (hub->eventsController->HasEvents()) hub->eventsController->ActiveWindow();
      return;
    default: Log::Info("now event work in object{}", EnumName(kind));
  }
}

bool HubYard::OffersVideo() const {
  return !LogicCrossMenu::Instance()->NoVideos && Campaign::CountOpenMissions() >= NotVideoInMission &&
         AdvertWrapper::instance()->CheckRewardVideo(AdvertWrapper::eRewardVideoType::Reward);
}

bool HubYard::HasReachedDailyMissions() const { return Campaign::CountOpenMissions() >= NotDayliInMission; }

Routine HubYard::ShowAdvertCamera() {
  cameraAnimator->SetTrigger("ShowCamera");
  MusicManager::CameraClick();
  co_await Seconds(cameraAnimator->StateLength());
  // The callback fires the same trigger that began the move, so the two must stay paired.
  LogicCrossMenu::Instance()->ViewObjectCrossmenu->rewardVideo->Show(
      {this, [this] { cameraAnimator->SetTrigger("ShowCamera"); }});
}

void HubYard::ClickHandlerDayliMission() {
  const Ref<GUIWeekGameTasks> window = LogicCrossMenu::Instance()->ViewObjectCrossmenu->weekMission;
  window->node->SetActive(true);
  window->onClose = {node->Get<HubMarkers>(), &HubMarkers::ActivedMarker};
}

void HubYard::ClickHandlerDayliReward() {
  const ProgressCokies::GameMission& day = ProgressCokies::gamesMission();
  // Before a box is due, a tap brings up the timer. Once due, it opens the chest unless the reward
  // is claimed or the chest is already opening.
  if (!day.IsNextBoxDue()) {
    timerBox->Init({});
  } else if (!day.claimedDayliReward && !node->Get<HubMarkers>()->IsChestOpening()) {
    Start(OpenChest());
  }
}

Routine HubYard::OpenChest() {
  // Raised before the wait, so that taps during the animation cannot start a second opening.
  node->Get<HubMarkers>()->SetChestOpening(true);
  chestAnimator->SetTrigger("ChestPress");
  co_await Seconds(chestAnimator->StateLength());
  if (!ProgressCokies::gamesMission().claimedDayliReward) dailyRewardNew->Init({this, &HubYard::ChestClosed});
}

void HubYard::ChestClosed() {
  const Ref<HubMarkers> markers = node->Get<HubMarkers>();
  markers->SetMaterialBox();
  chestAnimator->Play("CrossmenuchestIdle_noGlow");
  if (ProgressCokies::gamesMission().claimedDayliReward) {
    ShowObjects(EventWork::DailyReward, false);
  } else {
    GUITimerOpenNextBox::AddHours();
  }
  // Comes last, because it works out the marker again from the state settled above.
  markers->SetChestOpening(false);
}

void HubYard::ClickChangeCar(int step) {
  if (_openCars.empty()) return;
  int& chosen = ProgressCokies::progressGame().choosenCar;
  const int count = static_cast<int>(_openCars.size());
  const auto found = std::ranges::find(_openCars, chosen);
  // A chosen car that is not in the list gets -1, so a step forward lands on the first one.
  const int position = found == _openCars.end() ? -1 : static_cast<int>(found - _openCars.begin());
  // The second remainder wraps negative positions. With three cars, 2 + 1 gives 0, while 0 - 1
  // leaves -1, which becomes 2.
  chosen = _openCars[((position + step) % count + count) % count];
  SetActiveCarCrossmenu(chosen);
  LogicCrossMenu::Instance()->ActiveMarkerCrossMenu();
}

void HubYard::SetActiveCarCrossmenu(int car) {
  if (!ListCars[car]) ListCars[car] = BuildDisplayCar(car, carStand);
  // Runs after the build, since [] above adds an empty entry for a new car and the loop calls into
  // each model.
  for (const auto& [index, model] : ListCars) model->SetActive(index == car);
  if (const auto skinner = ListCars[car]->GetInChildren<CONSkinnerController>()) {
    const ProgressCokies::Shop::Car& saved = ProgressCokies::shop().cars.at(car);
    // Applied at each showing, because models are kept and the saved progress may have changed
    // since.
    skinner->SetAllUpgrades(saved.damageProgress, saved.speedProgress, saved.armorProgress,
                            saved.fuelProgress);
    skinner->SetWeapon(kNoWeapon);
  }
  // Done once the model is active and dressed, as its visible meshes are what gets measured.
  StandOnFloor(ListCars[car]);
}

// Adds a frame's time for each drag event. At 0.03 seconds a frame and a limit of 0.1, three
// events still make a tap and four do not.
void ClickObjectCrossmenu::OnDrag(const PointerEvent&) { TimeLocalDrag += Time::Delta(); }

void ClickObjectCrossmenu::OnPointerExit(const PointerEvent&) { TimeLocalDrag = 0; }

void ClickObjectCrossmenu::OnPointerClick(const PointerEvent&) {
  if (TimeLocalDrag <= TimeDeltaDrag)
    LogicCrossMenu::Instance()->node->Get<HubYard>()->Tap(_object ? _object : node);
}

}  // namespace karvoss
