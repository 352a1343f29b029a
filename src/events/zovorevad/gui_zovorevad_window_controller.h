/*
 * Declares the event's window and the mission point that stands on it. The window overrides the
 * base class's questions about the event and its start and frame hooks, while a point hands out
 * its task by pointer. The window's fields are all references to scene objects, with no counter,
 * date or flag among them.
 */
#pragma once

#include <vector>

#include "events/panel/gui_event_point_base.h"
#include "events/panel/gui_event_window_base.h"

namespace karvoss {

class UiImage;

class GUIZovorevadPoint : public GUIEventPointBase {
 public:
  // An override hides the base's other overloads of the name. The using-declaration below brings
  // them back, but privately.
  void Initialization(const TaskItem& config) override;
  const TaskItem* Task() const override { return _config; }
  bool IsWaiting() const override;

 private:
  using GUIEventPointBase::Initialization;

  // Borrowed, so the task must outlive the point's use of it. Null in a new point, and `Task()`
  // then returns null.
  const TaskItem* _config = nullptr;
};

// Zovorevad: a few missions a day, driven with the very car whose blueprints they give.
class GUIZovorevadWindowController : public GUIEventWindowBase {
 public:
  void Initialization() override;
  bool OpenedEvent() const override;
  bool ActiveFirstEventMission() const override;
  bool ActiveEventMission() const override;
  bool EventEnded() const override;

  void OnStart() override;
  void OnFrame() override;

 private:
  int OpeningMission() const override;
  void Refresh() override;
  void ReIniSelected();
  // Const covers the Refs, not the widgets behind them, so a const method here can still change
  // the screen.
  void InitializationCarInfo() const;
  void SelectedFirstMission();
  void EventProgressInitialization() const;
  void SelectLevel(const TaskItem* task);
  void StartMission();
  void GoToGarage() const;

  std::vector<Ref<GUIEventPointBase>> points;  // At least a day's worth.
  Ref<UiText> countCarBlueprint;
  Ref<UiImage> progressCarBlueprint;
  Ref<Node> plusObject;
  Ref<Node> upgradeIndicator;
  Ref<UiButton> GoToGarageUpgrade;
  Ref<UiText> dayPlay;
  Ref<UiText> dayLeft;
  Ref<UiText> progressTodayTxt;
  Ref<UiImage> progressTodayPbr;
  Ref<UiText> timeLeftToDayliReset;
  Ref<LocalizedText> localizedDay;  // The wording of both `dayPlay` and `dayLeft`; "*" stands for the number.
  Ref<UiButton> btnGo;
  Ref<UiButton> btnCarGarage;
  Ref<UiText> countFuel;

  KV_FIELDS(GUIZovorevadWindowController, GUIEventWindowBase, points, countCarBlueprint, progressCarBlueprint,
            plusObject, upgradeIndicator, GoToGarageUpgrade, dayPlay, dayLeft, progressTodayTxt,
            progressTodayPbr, timeLeftToDayliReset, localizedDay, btnGo, btnCarGarage, countFuel);
};

}  // namespace karvoss
