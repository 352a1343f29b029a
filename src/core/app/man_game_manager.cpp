/*
 * Carries out changes of scene and screen behind the overlay and keeps the game's state.
 * LoadScene, LoadLevelScene and Transition start their routines on the persistent instance, so
 * that these outlive the scene being replaced. Each routine is framed by BeginChange and
 * EndChange, which look after the `transiting` flag and the block on the back key. A mission is
 * paid for before its load begins, and a failed load returns the fuel and leads back to the menu
 * scene. State changes run apart from this and may stop game time.
 */
#include "core/app/man_game_manager.h"

#include "audio/music_manager.h"
#include "core/app/global_game.h"
#include "core/app/man_input_back_manager.h"
#include "core/app/preloader_gui.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/config/tasks_relations.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/game_mission.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "mission/level/level_builder.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"

namespace karvoss {
namespace {

// The lambda holds the load handle until it is done. Done does not mean that the scene is there,
// so LoadLevelAsync and GoBack ask IsLoaded afterwards.
Wait LoadAndWait(std::string scene) {
  return Until([load = Scenes::Load(std::move(scene))] { return load->done; });
}

// Within a mission it is the display that offers fuel.
void OfferFuel() {
  constexpr int kUnits = 10;
  const Ref<GUIUpperPanel> topBar = GUIUpperPanel::Instance();
  if (!topBar || LogicHUDController::Instance()) return;
  topBar->OpenWindowShop(GUIShopPanel::eTypePanel::Fuel, kUnits, SCRShopMagazine::eTypeShopBuy::Coins);
}

}  // namespace

// Nothing when the tank holds too little.
std::optional<MANGameManager::FuelSpent> MANGameManager::PayForMission(bool decreaseFuel) {
  const ProgressCokies::ProgressGame& game = ProgressCokies::progressGame();
  int price = KVGameConfig::GetNeedFuel(MANLevelBuilder::Zovorevad() ? Helpers::ATOMCAR : game.choosenCar);
  // An endless tank loses nothing, yet the daily mission for used fuel still advances. `charged`
  // stays false, so GiveBack lowers that count without filling the tank.
  if (game.InfinityFuel) {
    ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::FuelUsed)->MyValues += price;
    return FuelSpent{.units = price};
  }
  // Zero units mark a free start, for which GiveBack has nothing to do.
  if (!decreaseFuel) return FuelSpent{};
  if (const auto row = ConfigLoader::GetConfigs(MANLevelBuilder::TypeLevel)->Task(MANLevelBuilder::taskId)) {
    // Overwrites the car's price only if this kind of mission has a fixed one.
    IsStaticPriceFuel(row->task, price);
  }
  if (!GlobalGame::Instance()->SetFuel(-price, "Begin Race", "Map")) return std::nullopt;
  return FuelSpent{.units = price, .charged = true};
}

// For a mission whose scene could not be loaded, which the player never had.
void MANGameManager::GiveBack(FuelSpent spent) {
  if (spent.units == 0) return;
  if (spent.charged) return GlobalGame::Instance()->GiveBackFuel(spent.units, "Mission not loaded", "Map");
  int& used = ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::FuelUsed)->MyValues;
  used = std::max(used - spent.units, 0);
  ProgressCokies::Commit();
}

bool Norvane::GameManager::GameBase::TogglePause(bool pause) {
  Time::SetScale(pause ? 0 : 1);
  return !pause;
}

// With time running, this calls TogglePause(true), which returns false, and the negation turns
// that into true for standing. Time that ran at another speed resumes at 1, not at its former
// scale.
bool Norvane::GameManager::GameBase::TogglePause() { return !TogglePause(Time::Scale() != 0); }

Ref<MANGameManager> MANGameManager::instance() { return PersistentInstance<MANGameManager>("_gameManager"); }

void MANGameManager::StateChange(eStates state, bool applyTimeScale) {
  // Without this return a repeated state would overwrite `_prevState` with itself, and ToPrevState
  // would lead nowhere. Only one earlier state is kept, so calling ToPrevState twice ends where it
  // began.
  if (state == _currentState) return;
  _prevState = std::exchange(_currentState, state);
  using enum eStates;
  if (applyTimeScale)
    TogglePause(state == Pause || state == FinishWin || state == Settings || state == BriefGame);
}

void MANGameManager::LoadScene(eScenes scenes, bool checkTransition, bool loadEmptyScene) {
  if (checkTransition && transiting) return;
  // The old routine has to stop before the new one starts, or both would load scenes and move the
  // same overlay.
  if (!checkTransition) instance()->StopPrevTransition();
  // Changed before the load is known to succeed; GoBack swaps the two again if it fails.
  _prevScene = std::exchange(_currentScene, scenes);
  instance()->Start(instance()->LoadLevelAsync(EnumName(scenes), Destination::Menu, loadEmptyScene, {}));
}

bool MANGameManager::LoadLevelScene(std::string scenes, bool decreaseFuel, bool emptySceneLoad) {
  if (transiting) return true;
  // Paid before anything starts, so a short tank leaves the player on the present screen with the
  // offer of fuel.
  const std::optional<FuelSpent> spent = PayForMission(decreaseFuel);
  if (!spent) {
    OfferFuel();
    return false;
  }
  // `_currentScene` keeps the menu scene during a mission, and GoBack relies on it to find the way
  // back.
  _prevScene = _currentScene;
  instance()->Start(
      instance()->LoadLevelAsync(std::move(scenes), Destination::Mission, emptySceneLoad, *spent));
  MusicManager::OnDeactiveMarkerMap();
  return true;
}

void MANGameManager::Transition(Callback<> action) {
  if (!transiting) instance()->Start(instance()->RunTransition(std::move(action)));
}

void MANGameManager::SceneUnload(std::string name) { Scenes::Unload(name.empty() ? Scenes::Active() : name); }
bool MANGameManager::HasScenes(std::string_view scene) { return Scenes::Exists(scene); }

Routine MANGameManager::LoadLevelAsync(std::string scene, Destination destination, bool loadEmptyScene,
                                       FuelSpent spent) {
  const Ref<PreloaderGUI> overlay = BeginChange();
  // The fade is awaited so that the old scene is replaced only when the cover is complete.
  co_await overlay->Activating(true, destination == Destination::Mission);
  if (loadEmptyScene) co_await LoadAndWait("Empty");
  // Passes a copy, because the name is still needed for the check and for GoBack.
  co_await LoadAndWait(scene);
  if (!Scenes::IsLoaded(scene)) {
    GiveBack(spent);
    co_await GoBack(std::move(scene), destination, overlay);
  } else if (destination == Destination::Menu) {
    // A mission takes the overlay down once it is built.
    co_await overlay->Activating(false, false);
  }
  // Also reached after a failed load, so the next change can start. After a mission's load it runs
  // while the overlay is still up.
  EndChange();
}

// A scene that could not be built would leave an empty one, with nothing to tap. The player reads why on the
// cover and is taken back to the screen that they left, which is the menu scene in play: a mission is started
// from one, and a menu scene's load has already made itself the current one.
Routine MANGameManager::GoBack(std::string failed, Destination destination, Ref<PreloaderGUI> overlay) {
  constexpr float kReadingSeconds = 2.5f;
  // If Menu fails to load from GarageScene, the current scene is already Menu and the previous one
  // GarageScene. The swap makes GarageScene current again.
  if (destination == Destination::Menu) std::swap(_currentScene, _prevScene);
  const std::string back(EnumName(_currentScene));
  overlay->TellNotLoaded();
  // Real seconds, so the wait also ends while game time stands.
  co_await RealSeconds(kReadingSeconds);
  if (back == failed || !Scenes::Exists(back)) co_return;  // Nowhere to go: the cover keeps saying why.
  co_await LoadAndWait(back);
  if (Scenes::IsLoaded(back)) co_await overlay->Activating(false, false);
}

Routine MANGameManager::RunTransition(Callback<> action) {
  const Ref<PreloaderGUI> overlay = BeginChange();
  co_await overlay->Activating(true, false);
  // An action that fails must not leave the screen covered.
  Guarded(this, action);
  co_await overlay->Activating(false, false);
  EndChange();
}

Ref<PreloaderGUI> MANGameManager::BeginChange() {
  const Ref<PreloaderGUI> overlay = PreloaderGUI::Instance();
  // Ends a fade still running on the overlay, which would otherwise work against the new one on
  // the same alpha.
  overlay->StopAllRoutines();
  // On a first change with the key free, `backWasBlocked_` becomes false. A change that replaces
  // an abandoned one finds the key blocked but keeps that false, so EndChange still frees the key.
  const bool blocked = std::exchange(MANInputBackManager::Instance()->blockBacks, true);
  // After an abandoned change the block is still that change's own.
  if (!std::exchange(transiting, true)) backWasBlocked_ = blocked;
  return overlay;
}

void MANGameManager::EndChange() {
  transiting = false;
  MANInputBackManager::Instance()->blockBacks = backWasBlocked_;
}

// Stopped routines do not reach EndChange, so `transiting` and the key's block stay set.
// BeginChange of the following change takes them over.
void MANGameManager::StopPrevTransition() {
  Log::Info("Stopped all transitions");
  StopAllRoutines();
}

// Saved cars match the table by index. Missing ones are appended with just the boss flag taken
// from their row, existing ones keep their data, and entries beyond the table's end are cut off.
void MANGameManager::SetSizeCarSave() {
  const std::vector<CarUpgreding>& table = ConfigLoader::CarUpgrade()->Cars;
  std::vector<ProgressCokies::Shop::Car>& cars = ProgressCokies::shop().cars;
  while (cars.size() < table.size()) cars.push_back({.isSpecialCar = table[cars.size()].CarIsBoss});
  cars.resize(table.size());
}

bool MANGameManager::IsStaticPriceFuel(TaskType task, int& prise) {
  const auto fixed =
      FindBy(ConfigLoader::GameConfig()->FuelPrice, &SCRGameConfig::MissioFuelPrise::type, task);
  if (fixed) prise = fixed->count;
  return fixed != nullptr;
}

// The table lists the exceptions, so a kind of mission missing from it does need fuel.
bool MANGameManager::IsNeedFuel(TaskType task) {
  return std::ranges::count(ConfigLoader::GameConfig()->noFuel, task) == 0;
}

}  // namespace karvoss
