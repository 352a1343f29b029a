// A race from its set-up to the finish line.
#include "mission/managers/race_manager.h"

#include "audio/music_manager.h"
#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/config/config_loader.h"
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "mission/managers/music.h"
#include "mission/objectives/mission_booking.h"
#include "mission/scenery/object_manager.h"
#include "mission/triggers/activators.h"
#include "mission_ui/briefing/gui_briefing_game.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/indicators/health_bars.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "vehicles/actors/trigger_receiver.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"
#include "vehicles/player/support_controller.h"

namespace karvoss {
namespace {

using Objective = MANTaskManager::eTypeTask;

constexpr float kIntroCameraSpeed = 3;  // Units a second.
constexpr float kBriefingFadeSeconds = 5;
constexpr float kHintSeconds = 2;
constexpr float kTimeWarningSeconds = 10;
constexpr float kSupportLead = 20;  // Units ahead of the player, before the intro.
constexpr int kLastCustomCarStep = 2;
constexpr int kWinsUntilHubIsFree = 2;
constexpr int kNoticeableDamagePercent = 4;

// Used at once when there is no briefing, and otherwise when the briefing closes.
void LetBackKeyPause() {
  MANInputBackManager::Instance()->RegisterAction(
      {LogicHUDController::Instance(), &LogicHUDController::ClickHandlerPause});
}

void PlayerDamageReceive(int percent) {
  // A hit of 4 percent is not shown; one of 5 is.
  if (percent > kNoticeableDamagePercent) LogicHUDController::Instance()->SetPlayerDamage(percent);
}

}  // namespace

KV_REGISTER(MANRaceManager);

void MANRaceManager::SetAllElements() {
  // The initial -1 becomes 0 ahead of the base's set-up and of the CampaignProgress lookups in the
  // later steps.
  taskId = std::max(taskId, 0);
  MANBaseManager::SetAllElements();
}

Ref<Node> MANRaceManager::GarageCar(int index) {
  return Templates::Load(ConfigLoader::CarUpgrade()->Cars.at(index).CarPath);
}

void MANRaceManager::CreatePlayerCar() {
  if (task->customCars) {
    // Each win on this mission moves to the next car, up to the third: no wins give entry 0, one
    // win entry 1, two or more entry 2. The list must reach as far as the entry asked for.
    PlacePlayerCar(
        task->TheftAutoStartCar.at(std::min(CampaignProgress(taskId).countWon, kLastCustomCarStep)));
  } else {
    PlacePlayerCar(GarageCar(MANLevelBuilder::Zovorevad() ? Helpers::ATOMCAR
                                                          : ProgressCokies::progressGame().choosenCar));
  }
  if (MANLevelBuilder::BossMission())
    playerControlls->node->GetOrAdd<ACTTriggerReceiver>()->damageObj = playerControlls;
  // Comes after PlacePlayerCar, because the intro takes its car from playerControlls.
  Start(SetCameraAndPlayer());
}

// Connects the display, the input and the objective for a race. The base always gets false here,
// whatever the argument. Allies and stars depend on the objective, so they come after the task
// manager's Init.
void MANRaceManager::SetManagers(bool /*tutorial*/) {
  MANBaseManager::SetManagers(false);
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  display->ShowNitroButton(true);
  // The old back-key actions are cleared before either branch below, so that pausing is registered
  // on an empty list.
  MANInputBackManager::Instance()->DestroyAll();
  // With no level won and no PlayGamePlus the race starts without a briefing. The back key can
  // then pause right away; with a briefing, that waits for OnBriefingClosed.
  if (ProgressCokies::levelSave().CountWonLevels() > 0 || progress.PlayGamePlus) {
    OpenBriefing();
  } else {
    LetBackKeyPause();
    display->DisableBoosterParent();
  }
  // Holds for saves with CrossmenuPassed and no more than one level won; the second win ends it.
  progress.TapTutorial =
      progress.CrossmenuPassed && ProgressCokies::levels().CountWonLevels() < kWinsUntilHubIsFree;
  buttonControlls = progress.controls;
  ChangeControlls();
  display->ChangeWeapon(!playerControlls->WatchingBack());

  taskManager_.Init(taskId);
  taskManager_.SetState += {this, &MANRaceManager::OnTaskState};
  if (taskManager_.currentTask == Objective::RescueFriend) CreateCompanion();
  if (taskManager_.currentTask == Objective::Support) CreateSupportCar();
  // The car cannot be hurt while it drives itself in; OnMissionStart lifts this.
  playerManager->SetImmortal(true);
  if (taskManager_.currentTask != Objective::TheftAuto) Start(ApplyStars());

  GlobalGame::LogEvent("Mission_Start", {{"mission_id", std::to_string(task->indexMission)},
                                         {"chest_id", ChestId(CampaignProgress(taskId).countWon)}});
  display->RegisterPlayerCar(playerControlls);
  display->SetKills(kills);
  playerManager->playerDamage += &PlayerDamageReceive;
  MANObjectManager::Instance()->Init();
}

void MANRaceManager::SetHudElements() {
  MANBaseManager::SetHudElements();
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  display->SetTimer(taskManager_.NeedTime());
  display->SetTaskInHUD();
  display->NameMission();
}

void MANRaceManager::OpenBriefing() {
  MANGameManager::StateChange(MANGameManager::eStates::BriefGame);
  const Ref<GUIBriefingGame> briefing = LogicHUDController::Instance()->brifWindows;
  briefing->Init();
  briefing->onClose += {this, &MANRaceManager::OnBriefingClosed};
  briefing->BoosterAddValue += {this, &MANRaceManager::BuyBustersCar};
  Audio::Pause();
  // The handle is kept because the player may close the briefing before the five seconds are over.
  // Real time lets the fade go on even if game time stands still.
  dumpingup_ = Start(FadeMusicIn(kBriefingFadeSeconds, Pace::Real));
  MusicManager::BriefindSound();
}

void MANRaceManager::OnBriefingClosed() {
  // Stopped first, as a fade still running would go on setting the music volume during the race.
  dumpingup_.Stop();
  MusicManager::StopBriefing();
  Audio::Resume();
  LetBackKeyPause();
  MANGameManager::StateChange(MANGameManager::eStates::Game);
}

// Plays the intro with the display hidden: the car drives in from behind while the camera creeps
// forward. Once the car has caught up, the camera follows it and the mission starts.
Routine MANRaceManager::SetCameraAndPlayer() {
  const Ref<Node> car = playerControlls->node;
  const Ref<Node> camera = cameraControlls_->node;
  LogicHUDController::Instance()->SetCanvasAlpha(0);
  // The camera snaps to the car while it still stands at the start point. Moving the car first
  // would take the camera back with it and leave nothing to drive into.
  cameraControlls_->SnapToPosition(car);
  car->SetPosition(car->Position() - kRight * STARTDISTANCE);
  // The ground may have another height ten units further back, so the car is set down again.
  Helpers::SetOnGround(car, car->Position());
  playerControlls->autoAccelerating = true;
  // Ends when the car has closed the gap to the camera's offset. With an OffsetX of 4, the loop
  // runs while the car is more than 4 units behind the camera. The car has to be faster than the
  // camera, or the intro would not end.
  while (car->Position().x - camera->Position().x < -cameraControlls_->OffsetX()) {
    camera->SetPosition(camera->Position() + kRight * kIntroCameraSpeed * Time::Delta());
    co_await NextFrame();
  }
  playerControlls->autoAccelerating = false;
  cameraControlls_->SetTarget(car);
  // Subscribed before EnableSpawn, so that the event cannot come before its listener.
  LogicHUDController::Instance()->OnCompleteAlphaHud += {this, &MANRaceManager::OnCompleteLoadHud};
  LogicHUDController::Instance()->EnableSpawn();
  OnMissionStart();
}

void MANRaceManager::OnMissionStart() {
  MANBaseManager::OnMissionStart();
  // From here UpdateBase counts time and looks for the finish, so the intro costs the player no
  // seconds.
  started_ = true;
  playerManager->SetImmortal(false);
  // The rest is for a save whose tutorial is still open: its first race begins with these two
  // buttons disabled.
  if (ProgressCokies::progressGame().TutorialPassed) return;
  LogicHUDController::Instance()->DisableControllsButton();
  LogicHUDController::Instance()->DisableNitroButton();
}

void MANRaceManager::OnCompleteLoadHud() {
  // exchange returns the old flag and sets it in one step, so the hints start once in a save and
  // not again in later races.
  if (!std::exchange(ProgressCokies::progressGame().TutorialPassed, true)) Start(ShowControlHints());
}

Routine MANRaceManager::ShowControlHints() {
  using enum TRGTutorial::eTypeTutorialTip;
  // One tip is on view at a time, two seconds each, eight in all. The wait is in game time, so a
  // pause does not use up a tip.
  for (const auto tip : {Acceleration, BrakeSpeed, Rocket, ChangeWeapon}) {
    LogicHUDController::Instance()->SetVisibleTuttorial2(true, tip);
    co_await Seconds(kHintSeconds);
    LogicHUDController::Instance()->SetVisibleTuttorial2(false, tip);
  }
}

void MANRaceManager::CreateSupportCar() {
  const Vec3 place = playerControlls->node->Position() + Vec3(kSupportLead, 0, DISTANCETOSUPP);
  const auto support =
      Instantiate(task->carSupp, place, task->carSupp->Rotation())->Get<CONSupportController>();
  // The place takes its height from the player's car, and the ground 20 units ahead may differ.
  Helpers::SetOnGround(support->node, place);
  support->player = playerControlls;
  playerManager->support = support;
  enemyManager->AddSupport(support);

  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  display->RegisterSupport(support, nullptr);
  display->HUD->friendHp->Init(support);
  display->HUD->friendHp->SetActive(true);
  display->HUD->friendHp->SetIsSupport(true);
  Start(TrackAlly(support->node));
}

void MANRaceManager::CreateCompanion() {
  const Ref<TRGCompanionActivator> activator = FindFirst<TRGCompanionActivator>();
  // A level with an activator decides where the companion waits, its position being an offset from
  // the node. Otherwise the companion stands ten units behind the start, beside the player's lane.
  const Vec3 place = activator ? activator->node->Position() + activator->position
                               : startPoint_->Position() + Vec3(-STARTDISTANCE, 0, DISTANCETOSUPP);
  const Ref<Node> source = GarageCar(task->carCompanion);
  const auto companion = Instantiate(source, place, source->Rotation())->Get<CONPlayerControlls>();
  LogicHUDController::Instance()->RegisterSupport(companion, companion);
  enemyManager->AddCompanion(companion);
  playerManager->CreateCompanion(companion->node, task->carCompanion, task->damageCompanion,
                                 task->armorCompanion, task->speedCompanion, task->fuelCompanion);
  Start(TrackAlly(companion->node));
}

Routine MANRaceManager::TrackAlly(Ref<Node> ally) {
  LogicHUDController::Instance()->EnableAllyProgreesBar();
  // Runs until the reference turns empty, so the loop needs no stop from outside.
  while (ally) {
    LogicHUDController::Instance()->SetAllyProgressBar(ProgressAt(ally->Position().x));
    co_await NextFrame();
  }
}

void MANRaceManager::UpdateBase() {
  MANBaseManager::UpdateBase();
  if (!started_ || finished_) return;
  timeElapsed_ += Time::Delta();
  // The finish is checked before the time is reported. If the car crosses the line in the very
  // frame in which the time runs out, the task manager hears of the finish first.
  CheckPlayerFinish();
  taskManager_.SetTime(timeElapsed_);
  deathManager_.Update(*playerControlls->node);
}

void MANRaceManager::UpdateHudElements() {
  MANBaseManager::UpdateHudElements();
  const float secondsLeft = taskManager_.NeedTime() - timeElapsed_;
  // The flag is exchanged last, so it is set only once the other two conditions hold, and the
  // warning sounds once. With 60 seconds allowed, that is just after 50 have passed. Missions
  // without needTime get no warning.
  if (taskManager_.needTime && secondsLeft < kTimeWarningSeconds && !std::exchange(warnedOfTime_, true)) {
    MusicManager::SetNowTime();
  }
  LogicHUDController::Instance()->SetTimer(std::max(secondsLeft, 0.f));
}

void MANRaceManager::CheckPlayerFinish() {
  if (PlayerX() <= finishPoint_->Position().x) return;
  // Ends the checks in UpdateBase, so the steps below run once. The car then drives on by itself
  // while the camera stays behind.
  finished_ = true;
  playerControlls->autoAccelerating = true;
  cameraControlls_->SetTarget(nullptr);
  taskManager_.OnPlayerFinish();
  playerManager->OnReviveStopFinish();
}

void MANRaceManager::OnDeathMatchBegin(std::vector<DeathZoneCars> carItems, float needTime,
                                       Ref<Animator> animAfterPass, std::string needKey) {
  // Only prepares the death match; UpdateBase advances it each frame while the race is under way.
  deathManager_.Init(std::move(carItems), needTime, animAfterPass, std::move(needKey));
}

}  // namespace karvoss
