// The tournament's and halloween's maps as windows of their own, outside the events panel. The hub opens
// neither; a scene may bind `Initialization` to a button.

#include "core/config/config_loader.h"
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "events/common/widgets.h"
#include "events/halloween/halloween_board.h"
#include "events/halloween/halloween_rules.h"
#include "events/panel/event_actions.h"
#include "events/tournament/gui_boss_points_map.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

// The frame both windows share. Open shows the window without its go button, SelectedPoint
// remembers a task and reveals the button, and the derived class decides in StartMission what has
// to hold before the level loads.
class StandAloneEventMap : public Component {
 public:
  // A derived class that overrides this must call it, or the close and go buttons stay
  // unconnected.
  void OnStart() override {
    for (const auto& button : {_btnClose, _btnCloseTint})
      OnClick(button, {this, &StandAloneEventMap::CloseWindow});
    OnClick(_btnGo, {this, &StandAloneEventMap::StartMission});
  }

  void CloseWindow() {
    RemoveBackAction({this, &StandAloneEventMap::CloseWindow});
    node->SetActive(false);
  }

 protected:
  virtual void StartMission() = 0;

  void Open() {
    node->SetActive(true);
    // _taskStart may still hold the task of an earlier opening; hiding the button keeps it from
    // being started until a point is selected again.
    _btnGo->node->SetActive(false);
  }

  void SelectedPoint(const SCRTasksRelations::TaskItem* task) {
    _btnGo->node->SetActive(true);
    _taskStart = task;
  }

  const SCRTasksRelations::TaskItem* _taskStart = nullptr;

 private:
  Ref<UiButton> _btnGo;
  Ref<UiButton> _btnClose;
  Ref<UiButton> _btnCloseTint;

  KV_FIELDS(StandAloneEventMap, Component, _btnGo, _btnClose, _btnCloseTint);
};

// It leaves the fuel and the car for the level loader to check.
class GUIBossCarEventMap : public StandAloneEventMap {
 public:
  void Initialization() {
    Open();
    // No map comes back once the tournament has ended, and the go button then stays hidden.
    // Otherwise nothing is selected in advance: the player has to tap a point.
    if (const Ref<GUIBossPointsMap> map = GUIBossPointsMap::ShowCurrent(_maps)) map->Initialization();
  }

  void OnStart() override {
    // Subscribes to the maps of all stages, not just the visible one, because the stage may have
    // changed by the next opening.
    StandAloneEventMap::OnStart();
    for (const Ref<GUIBossPointsMap>& map : _maps)
      map->OnClickPoint += {this, &GUIBossCarEventMap::SelectedPoint};
  }

 private:
  void StartMission() override {
    if (!_taskStart) return Log::Error("selected task");
    LoadEventMission(_taskStart->id, LevelType::bosscarIvent);
  }

  std::vector<Ref<GUIBossPointsMap>> _maps;  // By stage.

  KV_FIELDS(GUIBossCarEventMap, StandAloneEventMap, _maps, Initialization);
};

class GUIHalloweenMapPointBase : public Component {
 public:
  const SCRTasksRelations::TaskItem* Task() const { return &*ConfigLoader::TaskHalloween()->Task(_idTask); }
  bool IsShow() const { return _initPoint; }

  void SetActivePoint(bool active) const {
    // Rebind returns the animated parts to their initial state; merely disabling the animator
    // would leave them wherever the animation had stopped.
    if (!active) _animatorClick->Rebind();
    _animatorClick->SetEnabled(active);
  }

  void OnStart() override {
    OnClick(_clickMission, {this, [this] { OnClickPoint(Task()); }});
  }

  // Holds a single receiver, so the assignment made at each opening of the map replaces the old
  // one and a tap is not reported twice.
  Callback<const SCRTasksRelations::TaskItem*> OnClickPoint;

 private:
  Ref<UiButton> _clickMission;
  Ref<Animator> _animatorClick;  // Runs while the point is selected.
  bool _initPoint = false;       // Selected when the map opens.
  int _idTask = 0;

  KV_FIELDS(GUIHalloweenMapPointBase, Component, _clickMission, _animatorClick, _initPoint, _idTask);
};

class GUIHalloweenMap : public StandAloneEventMap {
 public:
  void Initialization() {
    Open();
    HalloweenRules::Begin();
    for (const Ref<GUIHalloweenMapPointBase>& point : listPoints) {
      point->OnClickPoint = {this, &GUIHalloweenMap::ClickToMission};
      point->SetActivePoint(false);
    }
    // If several points are marked with _initPoint, the last one stays selected; if none is, the
    // go button stays hidden.
    for (const Ref<GUIHalloweenMapPointBase>& point : listPoints) {
      if (point->IsShow()) ClickToMission(point->Task());
    }
    board.Show();
  }

  void OnEnable() override {
    // Bound through the base class, to match the target and method that CloseWindow removes.
    AddBackAction({static_cast<StandAloneEventMap*>(this), &StandAloneEventMap::CloseWindow});
  }
  void OnFrame() override { board.CountDown(); }

  void OnStart() override {
    StandAloneEventMap::OnStart();
    OnClick(_buyBluePrint, {this, &GUIHalloweenMap::BuyBlueprint});
  }

 private:
  void ClickToMission(const SCRTasksRelations::TaskItem* task) {
    SelectedPoint(task);
    // Tasks are compared by address, so a point lights up only if its lookup gives the very entry
    // that was selected.
    for (const Ref<GUIHalloweenMapPointBase>& point : listPoints)
      point->SetActivePoint(point->Task() == task);
  }

  void StartMission() override {
    if (!_taskStart) return;
    // When fuel is missing, the offer takes the place of the mission: this window closes and no
    // level is loaded.
    if (OfferMissingFuel(ProgressCokies::progressGame().choosenCar)) return CloseWindow();
    LoadEventMission(_taskStart->id, LevelType::halloween);
  }

  void BuyBlueprint() {
    // The window gives way to the offer here too, and stays open if no offer is made.
    if (OfferMissingBlueprints(Helpers::HALLOWEENEVENTCAR, SCRShopMagazine::eTypeShopBuy::BluePrintCar11))
      CloseWindow();
  }

  Ref<UiButton> _buyBluePrint;
  HalloweenBoard board;
  std::vector<Ref<GUIHalloweenMapPointBase>> listPoints;

  KV_FIELDS(GUIHalloweenMap, StandAloneEventMap, _buyBluePrint, board, listPoints, Initialization);
};

KV_REGISTER(StandAloneEventMap, GUIBossCarEventMap, GUIHalloweenMapPointBase, GUIHalloweenMap);

}  // namespace karvoss
