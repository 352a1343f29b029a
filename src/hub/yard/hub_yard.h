#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handlers.h"

namespace karvoss {

class Animator;
class GUIDailyRewards;
class GUITimerOpenNextBox;

// The things in the yard that answer a tap, and the car on display.
class HubYard : public Component {
 public:
  KV_NESTED_ENUM(EventWork, none, LoadMap, Garage, Bar, Advertising, Daily, DailyReward, NextCar, PrevCar,
                 HalloweenEvent, GameEvents);

  struct ObjectWork {
    Ref<Node> Obj;
    EventWork WorkClick = EventWork::none;

    KV_RECORD(ObjectWork, Obj, WorkClick);
  };

  void Tap(Ref<Node> object);
  void ShowObjects(EventWork kind, bool shown) const;
  void ClickChangeCar(int step);

  // Whether the player has come far enough for these, and they have something to give.
  bool OffersVideo() const;
  bool HasReachedDailyMissions() const;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void Work(EventWork kind);
  Routine ShowAdvertCamera();
  void ClickHandlerDayliMission();
  void ClickHandlerDayliReward();
  Routine OpenChest();
  void ChestClosed();
  void SetActiveCarCrossmenu(int car);

  std::vector<ObjectWork> ListObjectCollider;
  Ref<Node> carStand;
  Ref<Animator> cameraAnimator;
  Ref<Animator> chestAnimator;
  Ref<GUIDailyRewards> dailyRewardNew;
  Ref<GUITimerOpenNextBox> timerBox;
  int NotVideoInMission = 3;  // Open missions that the advertising camera waits for.
  int NotDayliInMission = 2;  // Likewise the daily missions.

  std::vector<int> _openCars;         // The owned cars, in the garage's order.
  std::map<int, Ref<Node>> ListCars;  // Each is built when it is first shown.
  RoutineHandle advertCamera_;

  KV_FIELDS(HubYard, Component, ListObjectCollider, carStand, cameraAnimator, chestAnimator, dailyRewardNew,
            timerBox, NotVideoInMission, NotDayliInMission);
};

// Tells a tap on one of the yard's objects from a swipe that began on it.
class ClickObjectCrossmenu : public Component, public PressHandler, public DragHandler, public HoverHandler {
 public:
  void OnDrag(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<Node> _object;           // What is reported; its own node when empty.
  float TimeDeltaDrag = 0.1f;  // The longest drag, in seconds, that is still a tap.
  float TimeLocalDrag = 0;

  KV_FIELDS(ClickObjectCrossmenu, Component, _object, TimeDeltaDrag);
};

}  // namespace karvoss
