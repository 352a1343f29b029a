// The hub's start, and what it passes on to its parts. The ways between its screens are in hub_screens.cpp.
#include "hub/logic_cross_menu.h"

#include "audio/music_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/config/config_loader.h"
#include "core/helpers/helpers.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "events/panel/gui_events_controller.h"
#include "garage/model/gui_garage_model.h"
#include "hub/campaign.h"
#include "hub/visible_cross_menu.h"
#include "hub/yard/hub_markers.h"
#include "hub/yard/hub_story.h"
#include "hub/yard/hub_yard.h"
#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "platform/scene/search.h"
#include "platform/ui/controls/ui_button.h"
#include "services/game_wrapper.h"
#include "services/rating/review_flow.h"
#include "services/windows/gui_cloud_save.h"

namespace karvoss {
namespace {

constexpr int kFrameRate = 60;
constexpr int kSurvivalRunsWithHint = 3;
constexpr int kWinsBeforeRating = 5;
constexpr float kAmbienceDelay = 0.2f;
constexpr float kEventCarDelay = 1;
constexpr float kRatingDelay = 2.5f;        // After the hub starts.
constexpr float kYardSettleSeconds = 0.5f;  // One screen often opens as another closes.

// A rating prompt is on its way: it waits, across the player's other scenes, for an idle yard.
bool ratingPending = false;
KV_RESETS(ratingPending);

Routine LeadToCar(int car) {
  co_await RealSeconds(kEventCarDelay);
  MusicManager::OnDisableFireCrossmenu();
  MANGameManager::StateChange(MANGameManager::eStates::Garage);
  GUIGarageModel::LoadToCar = car;
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene);
}

std::string BlueprintOfStat(std::string_view stat) {
  if (stat == "Speed") return "BluePrintEngine";
  return stat == "Armor" || stat == "Fuel" || stat == "Damage" ? fmt::format("BluePrint{}", stat) : "";
}

// Until a hub has been up for `hubAge` seconds and its yard has stood idle for the last moment of them.
Routine UntilYardSettles(float hubAge) {
  Ref<LogicCrossMenu> hub;
  for (float age = 0, idle = 0; age < hubAge || idle < kYardSettleSeconds;) {
    co_await NextFrame();
    if (const Ref<LogicCrossMenu> now = LogicCrossMenu::Instance(); now != hub) {
      hub = now;
      age = idle = 0;
    }
    age += Time::UnscaledDelta();
    idle = hub && hub->IsYardIdle() ? idle + Time::UnscaledDelta() : 0;
  }
}

// A yard that has stood idle through the store's ask opens the window at once; one that the player has
// busied meanwhile settles first.
Routine OpenRatingWindow() {
  if (const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance(); !hub || !hub->IsYardIdle())
    co_await UntilYardSettles(0);
  LogicCrossMenu::Instance()->ShowRatingWindow();
}

// The store answers a frame or more later, by when the player may have opened something.
void OpenRatingWindowSoon() { MANGameManager::instance()->Start(OpenRatingWindow()); }

// It runs on the game manager, which outlives the hub: a player who leaves the yard first, for a screen or a
// mission, is asked in a later visit, and until then the saved flag keeps the rating due. A hub may lead on
// to another screen within its first second, so the delay counts in the hub that asks.
Routine AskForRating() {
  co_await UntilYardSettles(kRatingDelay);
  ratingPending = false;
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  progress.ShowRateUs = false;
  if (!progress.rated) WrapperForNewAndroidRateUs::instance()->Show(&OpenRatingWindowSoon);
}

bool IsRatingDue() {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  return progress.ShowRateUs && progress.lastResult && progress.countKillBoss > 0 &&
         ConfigLoader::TaskRelations()->Task(progress.lastid) &&
         GUIUpperPanel::OpenInAwake == GUIShopPanel::eTypePanel::None &&
         ProgressCokies::levelSave().CountWonLevels() > kWinsBeforeRating && !HubStory::IsEpiloguePending();
}

}  // namespace

KV_REGISTER(LogicCrossMenu);

Ref<LogicCrossMenu> LogicCrossMenu::Instance() { return SceneInstance<LogicCrossMenu>(); }

void LogicCrossMenu::OnCreate() {
  if (!MyCamera) MyCamera = Camera::Main();
  markers_ = node->Get<HubMarkers>();
  story_ = node->Get<HubStory>();
  yard_ = node->Get<HubYard>();
}

void LogicCrossMenu::OnEnable() { Start(StartAmbience()); }

Routine LogicCrossMenu::StartAmbience() {
  co_await Seconds(kAmbienceDelay);
  // The start may have gone straight on to the map or the saloon.
  if (MyCamera->IsEnabled()) MusicManager::OnFireCrossmenu();
}

void LogicCrossMenu::OnStart() {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  Application::SetTargetFrameRate(kFrameRate);
  MANInputBackManager::Instance()->RegisterAction({this, &LogicCrossMenu::CheckCancelClick});
  MusicManager::DisableAudioEfectToFinish();
  MusicManager::SetInterfaceMusic();
  MusicManager::SoundVolume();
  Log::Info("Crossmenu has Cloud: {}", ProgressCokies::HasCloud);
  MANGameManager::StateChange(MANGameManager::eStates::CrossMenu);
  ShowNewEventCar();
  RollDay();

  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  bar->ChangeTypePanel(GUIUpperPanel::eTypePanel::Crossmenu);
  bar->UpdatePanel();
  GameWrapper::UpdateScores();
  WireButtons();

  progress.CrossmenuPassed ? CheckCloudSave() : story_->Tutorial();
  story_->PlayEpilogueIfPending();
  ViewObjectCrossmenu->TintSallon->SetActive(progress.TapTutorial);
  bar->SetButtonsInteractable(!progress.TapTutorial || ProgressCokies::levels().CountWonLevels() > 1);
  PromptForRatingOrPrivacy();
  SetUpEvents();
  ActiveMarkerCrossMenu();
  OpenRequestedScreen();
}

void LogicCrossMenu::OnDestroy() {
  ProgressCokies::OnCloudSaveAvailable.RemoveOwnedBy(this);
  if (Application::IsQuitting()) return;
  MANInputBackManager::Instance()->DestroyLast({this, &LogicCrossMenu::CheckCancelClick});
  MANInputBackManager::Instance()->DestroyLast({this, &LogicCrossMenu::ClickGoHome});
}

// Blueprints won in an event are celebrated in the garage, one car at a time.
void LogicCrossMenu::ShowNewEventCar() {
  for (const int car : {Helpers::HALLOWEENEVENTCAR, Helpers::BOSSEVENTCAR, Helpers::ATOMCAR}) {
    if (ProgressCokies::shop().cars.at(car).bluePrintShow == 0) continue;
    if (car == Helpers::HALLOWEENEVENTCAR && !ProgressCokies::HalloweenEvent().MissionComplete()) continue;
    Start(LeadToCar(car));
    return;
  }
}

void LogicCrossMenu::RollDay() {
  if (!ProgressCokies::gamesMission().IsNewDay()) return;
  GUIUpperPanel::ShowDayWarning = true;
  ProgressCokies::gamesMission().Refresh();
  ProgressCokies::HalloweenEvent().Refresh();
  SetMaterialBox();
}

void LogicCrossMenu::WireButtons() {
  const VisibleCrossMenu& view = *ViewObjectCrossmenu;
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  GUIUpperPanel::Instance()->settingsButton->onClick += {this, [this] {
                                                           if (!IsTutorial) ClickHandlerSetting();
                                                         }};
  btnPoliticks->onClick += {this, &LogicCrossMenu::AcceptNewPolitiocs};
  view.AchieventButton->onClick += &GameWrapper::AchievementsShow;
  view.LeaderBoardButton->onClick += &GameWrapper::LeaderboardUIShow;
  view.DeathMatchButton->onClick += {this, &LogicCrossMenu::OpenSurvival};
  view.DeathMatchButton->node->SetActive(ProgressCokies::levelSave().HasDeathMatchOpen() &&
                                         !progress.PlayGamePlus);
  view.surviveMode->SetActive(progress.playedDM < kSurvivalRunsWithHint);
}

void LogicCrossMenu::PromptForRatingOrPrivacy() {
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  if (IsRatingDue()) {
    const bool wasFirstWin = ProgressCokies::levels().GetLevelByID(progress.lastid)->rewardBluePrint == 1;
    if (!wasFirstWin || progress.rated) {
      progress.ShowRateUs = false;
    } else if (!std::exchange(ratingPending, true)) {
      MANGameManager::instance()->Start(AskForRating());
    }
  } else if (!progress.showPoliticks && progress.CrossmenuPassed) {
    GoPoliticksWindows->SetActive(true);
  }
}

// Nothing covers the yard: no screen, announcement, event, window or dialogue, and no change of scene.
bool LogicCrossMenu::IsYardIdle() {
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  const std::vector<Callback<>>& backs = MANInputBackManager::Instance()->Escapes();
  const bool nothingToClose =
      !backs.empty() && backs.back() == Callback<>{this, &LogicCrossMenu::CheckCancelClick};
  return MANGameManager::CurrentState() == MANGameManager::eStates::CrossMenu &&
         !MANGameManager::transiting && MyCamera->IsEnabled() && bar && !bar->IsShowingIntro() &&
         !IsShowingEvents() && !GoPoliticksWindows->IsActive() &&
         !ViewObjectCrossmenu->cloudSave->node->IsActive() && nothingToClose;
}

void LogicCrossMenu::ShowRatingWindow() {
  if (RateUsWindows) RateUsWindows->SetActive(true);
}

void LogicCrossMenu::AcceptNewPolitiocs() {
  ProgressCokies::progressGame().showPoliticks = true;
  GoPoliticksWindows->SetActive(false);
}

void LogicCrossMenu::SetUpEvents() {
  eventsController->InitEvents();
  eventsController->OnClose += {markers_, &HubMarkers::ActivedMarker};
  FireEvents->SetActive(eventsController->HasEvents());
}

void LogicCrossMenu::OpenRequestedScreen() {
  if (MapLoadBlFind.empty()) {
    CheckTransition(true);
  } else {
    ClickHandlerMap(true, true, BlueprintOfStat(std::exchange(MapLoadBlFind, "")));
  }
}

void LogicCrossMenu::CheckCloudSave() {
  const Callback<> offer{ViewObjectCrossmenu->cloudSave, &GUICloudSave::Show};
  if (ProgressCokies::HasCloud) return offer();
  ProgressCokies::OnCloudSaveAvailable.Clear();
  ProgressCokies::OnCloudSaveAvailable += offer;
}

bool LogicCrossMenu::IsWaitingForSaloon() const {
  return TutorialToSaloon || ViewObjectCrossmenu->TintSallon->IsActive();
}

bool LogicCrossMenu::IsShowingEvents() const { return eventsController->node->IsActive(); }

void LogicCrossMenu::ActiveMarkerCrossMenu() { markers_->ActiveMarkerCrossMenu(); }
void LogicCrossMenu::UpdateMarkerBox() { markers_->UpdateMarkerBox(); }
void LogicCrossMenu::SetBoxActived() { markers_->SetBoxActived(); }
void LogicCrossMenu::SetMaterialBox() { markers_->SetMaterialBox(); }
void LogicCrossMenu::SetIsRewarded(bool opening) { markers_->SetChestOpening(opening); }

}  // namespace karvoss
