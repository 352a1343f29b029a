#pragma once

#include <vector>

#include "events/panel/gui_event_window_base.h"
#include "platform/maths/color.h"

namespace karvoss {

class Animator;
class GUIBossPointsMap;
class UiButton;
class UiGroup;
class UiImage;

// The tournament: a row of stages without dates, each driven with one beaten boss's car. Every first win
// brings a blueprint of the tournament's own car.
class GUIBossCarWindowController : public GUIEventWindowBase {
 public:
  // The picture and the name of a car that a stage may ask for.
  struct GamePlayCar {
    int id = 0;
    Ref<Node> obj;
    Ref<UiText> name;

    KV_RECORD(GamePlayCar, id, obj, name);
  };

  void Initialization() override;
  bool OpenedEvent() const override;
  bool ActiveFirstEventMission() const override;
  bool ActiveEventMission() const override;
  bool EventEnded() const override;

 private:
  int OpeningMission() const override;
  void Refresh() override;
  void ShowBossCarEvents() const;
  void ShowGameCar() const;
  void ActivePoint() const;
  void ClickPoint(const TaskItem* task);
  void StartMission();
  void GoToCurrentCar() const;
  void BuyBlueprint() const;

  std::vector<Ref<GUIBossPointsMap>> maps;  // By stage.
  Ref<UiButton> _btnGo;
  Ref<UiButton> _buyCar;
  Ref<UiText> _countFuel;
  Ref<UiText> _blueprints;
  Ref<UiText> _missionCountProgress;
  Ref<UiImage> _progressCar;
  Ref<UiImage> _progressLevels;
  Color _defaultTextColor;
  Color _noFuelTextColor;
  Ref<Node> _carComplete;
  std::vector<Ref<Node>> _carDisableCompleteObjects;
  Ref<UiButton> _clientToGarage;
  Ref<Animator> _btnAnimator;     // Draws the eye to the go button,
  Ref<Animator> _btnNoCar;        // or to the garage button while the stage's car waits to be bought.
  Ref<Animator> _noCarAnimation;  // Answers a start without that car.
  std::vector<GamePlayCar> _gamePlayCars;
  Ref<UiGroup> _alphaGOBtn;

  KV_FIELDS(GUIBossCarWindowController, GUIEventWindowBase, maps, _btnGo, _buyCar, _countFuel, _blueprints,
            _missionCountProgress, _progressCar, _progressLevels, _defaultTextColor, _noFuelTextColor,
            _carComplete, _carDisableCompleteObjects, _clientToGarage, _btnAnimator, _btnNoCar,
            _noCarAnimation, _gamePlayCars, _alphaGOBtn);
};

}  // namespace karvoss
