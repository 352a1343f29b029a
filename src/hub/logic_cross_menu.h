#pragma once

#include <stack>

#include "core/app/man_game_manager.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "mission/level/level_builder.h"

namespace karvoss {

class Camera;
class GUIEventsController;
class HubMarkers;
class HubStory;
class HubYard;
class UiButton;
class VisibleCrossMenu;

// The hub's controller: its start, and the ways between the yard, the map, the saloon, the settings and the
// garage. Beside it on its node, HubYard answers taps, HubMarkers shows what waits and HubStory plays the
// tutorial and the epilogue.
class LogicCrossMenu : public Component {
 public:
  // The screens entered since the last mission began; the top is the one on show.
  static inline std::stack<GUIUpperPanel::eTypePanel> Enters;
  // A stat key: the next start opens the map on the missions that give its blueprints.
  static inline std::string MapLoadBlFind;
  static inline MANGameManager::eStates StartState = MANGameManager::eStates::CrossMenu;
  KV_RESETS(Enters, MapLoadBlFind, StartState);

  // Empty outside the hub.
  static Ref<LogicCrossMenu> Instance();

  // `transiting` and `instantly` do without the screen fade, and `needEnters` pushes the screen onto Enters.
  void ClickHandlerMap(bool transiting, bool needEnters, const std::string& blueprint);
  void ClickHandlerMapToMission(bool transiting, bool needEnters, const std::string& blueprint,
                                int idMission);
  void ClickHandlerBar(bool instantly);
  void ClickHandlerGarage(bool transiting);
  void ClickHandlerSetting();
  // One step back.
  void ClickGoHome();
  // Drops the screen being left and returns the one below. When `loading`, it also reopens that one.
  GUIUpperPanel::eTypePanel CheckTransition(bool loading);

  // After game plus was switched on or off.
  void ChangeMap();
  bool IsInitMap() const;

  void SetBriefing(bool show, int id, MANLevelBuilder::ETypeConfigLevel typeLevel);
  void SetBriefing(int id, Callback<> onClose);
  bool IsActiveBriefing() const;
  void StartLoadMission();

  // The events window, on one event's tab.
  void ClickHandlerMapHalloween() { OpenEvent(0); }
  void ClickHandleVeridirerovEvent() { OpenEvent(1); }
  void ClickHandlerZovorevadEvent() { OpenEvent(2); }

  // For the windows that change what the yard shows.
  void ActiveMarkerCrossMenu();
  void UpdateMarkerBox();
  void SetBoxActived();
  void SetMaterialBox();
  void SetIsRewarded(bool opening);

  // While the tutorial points at the saloon, the map, the garage and the yard's people ignore taps.
  bool IsWaitingForSaloon() const;
  bool IsShowingEvents() const;
  // The yard is on screen with nothing open over it, as the rating prompt waits for.
  bool IsYardIdle();
  void ShowRatingWindow();
  void CheckCloudSave();
  void AcceptNewPolitiocs();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<VisibleCrossMenu> ViewObjectCrossmenu;
  Ref<GUIEventsController> eventsController;
  Ref<Node> PointObjectAdvertising;
  bool NoVideos = false;          // The reward-video window found none; holds for this visit.
  bool TutorialToSaloon = false;  // The tutorial has ended, and the saloon has not been entered yet.
  bool IsTutorial = false;        // The tutorial has ended during this visit; settings and shop stay shut.

 private:
  Routine StartAmbience();
  void ShowNewEventCar();
  void RollDay();
  void WireButtons();
  void PromptForRatingOrPrivacy();
  void SetUpEvents();
  void OpenRequestedScreen();

  void OpenMap(const std::string& blueprint, int idMission);
  void OpenSaloon();
  void OpenSurvival();
  void OpenEvent(int tab);
  void CloseScreen();
  void ShowYard(bool shown);
  void ReturnTo(GUIUpperPanel::eTypePanel screen);
  void BindBackButton(void (LogicCrossMenu::*action)());
  void CheckCancelClick();

  Ref<Camera> MyCamera;
  Ref<Node> crossmenuTotalProgressBar;  // With whatever else belongs to the yard alone.
  Ref<Node> FireEvents;
  Ref<Node> RateUsWindows;
  Ref<Node> GoPoliticksWindows;
  Ref<UiButton> btnPoliticks;

  Ref<HubMarkers> markers_;
  Ref<HubStory> story_;
  Ref<HubYard> yard_;

  KV_FIELDS(LogicCrossMenu, Component, ViewObjectCrossmenu, eventsController, PointObjectAdvertising,
            MyCamera, crossmenuTotalProgressBar, FireEvents, RateUsWindows, GoPoliticksWindows, btnPoliticks,
            ClickGoHome);
};

}  // namespace karvoss
