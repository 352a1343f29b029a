/*
 * Sets up the one lasting game object and hands the platform's callbacks on to fuel, daily
 * missions, sound and analytics. Creation reads the fuel figures first, credits the time away to
 * the tank and the missions, and then refreshes the top bar and starts the sign-in routines. Both
 * timers run from OnFrame, and a return from pause goes through the same CheckRestore as the start
 * does.
 */
#include "core/app/global_game.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/remote/kv_game_config.h"
#include "core/save/progress_game.h"
#include "devtools/cheats/test_kv_cheats.h"
#include "devtools/debug/debug_facade.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/scene/search.h"
#include "platform/time/clock.h"
#include "services/analytics_manager.h"
#include "services/game_wrapper.h"
#include "services/notification_wrapper.h"

namespace karvoss {
namespace {

constexpr float kSignInPatienceSeconds = 5;

// Waits without a time limit, so a sign-in that succeeds through RetrySignIn still loads the
// saves.
Routine LoadCloudSaveOnceSignedIn() {
  co_await Until(&GameWrapper::isLoggedIn);
  Log::Info("Loading game saves from Game Manager");
  GameWrapper::LoadSaves();
}

// Makes a single further attempt after five seconds, and none for a player saved as not logged in.
Routine RetrySignIn() {
  if (ProgressCokies::progressGame().isNotLoginedUser) co_return;
  co_await Seconds(kSignInPatienceSeconds);
  if (!GameWrapper::isLoggedIn()) GameWrapper::Connect();
}

}  // namespace

Ref<GlobalGame> GlobalGame::Instance() { return PersistentInstance<GlobalGame>("__globalGame"); }

void GlobalGame::OnCreate() {
  // Before the save is touched, since a first run fills the tank by these figures.
  const auto& fuel = KVGameConfig::GetFuelConfig();
  maxCapacity = fuel.at("Capacity");
  cooldown = fuel.at("Restore");
  addFuel = fuel.at("AddFuelBuy");

  NotificationWrapper::Init();
  Start(NotificationWrapper::RequestAuthorization());
  NotificationWrapper::InitAndroid();
  CheckRestore();
  SetRandomOpenDailyTask();
  AnalyticsManager::StartSession();
  RefreshTopBar();
  InitGameCenter();
}

void GlobalGame::InitGameCenter() {
  GameWrapper::Init();
  Instance()->Start(LoadCloudSaveOnceSignedIn());
  Instance()->Start(RetrySignIn());
}

void GlobalGame::EnableCheats() {
  MusicManager::SetButtonBackMusic();
  Norvane::DebugModule::DebugFacade::Init();
  Norvane::DebugModule::DebugFacade::SetCustomAction(&TestKVCheats::CeateCheats);
}

void GlobalGame::RefreshTopBar() {
  if (const Ref<GUIUpperPanel> topBar = GUIUpperPanel::Instance()) topBar->UpdatePanel();
}

bool GlobalGame::VovodozudEventComplete() {
  // Compares whole dates, so the finishing day itself still counts as running: an end on the 10th
  // at 15:00 gives true from the 11th on.
  const ProgressCokies::ProgressGame& game = ProgressCokies::progressGame();
  return game.startZovorevadEvent && game.finishPlayEventZovorevad.Date() < Clock::Today();
}

void GlobalGame::OnFrame() {
  RegenerateFuel();
  // Unscaled time, so a paused mission still counts towards the next daily one.
  _timeDailyTask += Time::UnscaledDelta();
  CheckDailyTasks();
}

void GlobalGame::OnFocus(bool focused) {
  // Music that is already paused leaves the flag false, so regaining focus does not start what the
  // game had stopped.
  if (!focused && !MusicManager::isPause) {
    isPauseFocus = true;
    MusicManager::SoundZero();
    MusicManager::Pause();
  } else if (focused && std::exchange(isPauseFocus, false)) {
    MusicManager::SoundVolume();
    // A mission has opened its pause panel meanwhile, and it is for that to bring the sound back.
    if (MANGameManager::CurrentState() != MANGameManager::eStates::Pause) MusicManager::Resume();
  }
}

void GlobalGame::OnPause(bool paused) {
  if (!paused) CheckRestore();
}

void GlobalGame::OnQuit() { AnalyticsManager::EndSession(); }

}  // namespace karvoss
