#pragma once

#include "mission/task_type.h"
#include "platform/scene/component.h"

namespace karvoss {

class PreloaderGUI;

namespace Norvane::GameManager {

class GameBase : public Component {
 public:
  // Stops or starts game time, and returns whether it now runs.
  static bool TogglePause(bool pause);
  // Flips it, and returns whether it now stands.
  static bool TogglePause();

  std::string preloaderSceneName;

 protected:
  // For managers that load scenes by name; the game's own does not.
  virtual void LoadLevel(const std::string& /*scene*/) {}
};

}  // namespace Norvane::GameManager

// The state of the game, and all changes of scene or screen. One change runs at a time, behind the loading
// overlay and with the back key blocked.
class MANGameManager : public Norvane::GameManager::GameBase {
 public:
  KV_NESTED_ENUM(eStates, None, Preloader, CrossMenu, Garage, Map, Saloon, Game, Pause, FinishWin, Settings,
                 Brief, Shop, Dialog, BriefGame, Revive);
  // A value's name is the scene's name.
  KV_NESTED_ENUM(eScenes, None, Preloader, Menu, GarageScene, CrossMenu, AchievementScene, Achievements);

  // A host for routines that must outlive their scene.
  static Ref<MANGameManager> instance();

  static eStates CurrentState() { return _currentState; }
  static eStates PrevState() { return _prevState; }
  static eScenes CurrentScene() { return _currentScene; }
  // Game time stands in Pause, FinishWin, Settings and BriefGame. A change to the current state does nothing.
  static void StateChange(eStates state, bool applyTimeScale = true);
  static void ToPrevState() { StateChange(_prevState); }

  // During another change the request is dropped or, without `checkTransition`, that change is abandoned.
  static void LoadScene(eScenes scenes, bool checkTransition = true, bool loadEmptyScene = false);
  // Charges the mission's fuel and loads its scene, which must take the overlay down itself. False when the
  // fuel is short; during another change true, with nothing done.
  static bool LoadLevelScene(std::string scenes, bool decreaseFuel, bool emptySceneLoad = false);
  // Runs the action while the screen is covered. Dropped during another change.
  static void Transition(Callback<> action);
  // The active scene when the name is empty.
  static void SceneUnload(std::string name = "");
  static bool HasScenes(std::string_view scene);

  // Makes the saved car list as long as the car table.
  static void SetSizeCarSave();
  // Sets `prise` only when missions of that kind have a fixed fuel price.
  static bool IsStaticPriceFuel(TaskType task, int& prise);
  static bool IsNeedFuel(TaskType task);

  // Public for Revive, which the mission enters without touching the time scale or the previous state.
  static inline eStates _currentState = eStates::None;
  static inline eStates _prevState = eStates::None;
  static inline eScenes _currentScene = eScenes::None;
  static inline eScenes _prevScene = eScenes::None;
  static inline bool transiting = false;
  KV_RESETS(_currentState, _prevState, _currentScene, _prevScene, transiting);

 private:
  enum class Destination { Menu, Mission };
  // What the start of a mission took from the tank or, with an endless one, counted as used.
  struct FuelSpent {
    int units = 0;
    bool charged = false;
  };

  static std::optional<FuelSpent> PayForMission(bool decreaseFuel);
  static void GiveBack(FuelSpent spent);
  Routine LoadLevelAsync(std::string scene, Destination destination, bool loadEmptyScene, FuelSpent spent);
  // After a scene that could not be loaded.
  Routine GoBack(std::string failed, Destination destination, Ref<PreloaderGUI> overlay);
  Routine RunTransition(Callback<> action);
  // Returns the overlay.
  Ref<PreloaderGUI> BeginChange();
  void EndChange();
  void StopPrevTransition();

  bool backWasBlocked_ = false;
};

}  // namespace karvoss
