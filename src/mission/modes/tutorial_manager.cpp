/*
 * Runs the tutorial as a set of routines around a shared tip state. FollowIntro waits for the
 * animation, glides the camera to the car, hands the controls over and then watches the health.
 * Meanwhile SlowDownForTips sets the time scale each frame from showTutorial_. SetTutorial raises
 * a tip, and a control's message reaches CheckTutorial, which marks the tip as passed and lets
 * time run again.
 */
#include "mission/modes/tutorial_manager.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/app/preloader_gui.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "mission/managers/music.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/templates.h"
#include "services/analytics_manager.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

constexpr int kButtonLayout = 1;
constexpr float kGlideSpeed = 15;     // Units a second.
constexpr float kGlideOvershoot = 2;  // Units.
constexpr float kLeastHealth = 500;
constexpr float kEasing = 2;  // Of the glide and of the time scale, per second.
constexpr float kTipScale = 0.1f;
constexpr float kSecondsUntilFreeze = 2;
constexpr float kFrozenBelow = 0.005f;
constexpr float kGarageFadeMilliseconds = 800;

}  // namespace

KV_REGISTER(MANTutorialManager);

void MANTutorialManager::OnCreate() {
  MANLevelBuilder::taskId = -1;
  Start(PlayMusic());
  started_ = true;
}

Routine MANTutorialManager::PlayMusic() {
  co_await Until([this] { return musicBegin; });
  MusicManager::SetGameMusic();
  co_await FadeMusicIn(TimeStartMusic, Pace::Real);
}

void MANTutorialManager::CreatePlayerCar() {
  PlacePlayerCar(Templates::Load(ConfigLoader::CarUpgrade()->PatchTutorialCar));
  // The car drives itself through the intro; HandOver switches this off.
  playerControlls->autoAccelerating = true;
}

void MANTutorialManager::SetManagers(bool /*tutorial*/) {
  MANBaseManager::SetManagers(true);
  playerControlls->onActorDead += {this, &MANTutorialManager::OnDeadPlayer};
  playerControlls->infiniteFuel = true;
  playerManager->disableRevive = true;
  MANInputBackManager::Instance()->DestroyAll();

  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  display->ShowChangeWeapon(false);
  display->ChangeControls(kButtonLayout);
  display->ChangeWeapon(!playerControlls->WatchingBack());
  display->SetTutorialHUD();
  display->SetCanvasAlpha(0);
  display->DisableFuelProgress();
  display->ShowNitroButton(false);
  Start(SlowDownForTips());
  Start(FollowIntro());
}

Routine MANTutorialManager::FollowIntro() {
  const Ref<Node> camera = cameraControlls_->node;
  float speed = 0;
  while (!animationStartEnded) {
    const float before = camera->Position().x;
    co_await EndOfFrame();
    // Skipped while time stands still, which would mean dividing by zero. The last speed is kept
    // and becomes the opening speed of the glide.
    if (Time::Delta() > 0) speed = (camera->Position().x - before) / Time::Delta();
  }
  // From here GlideToCar sets the camera's position itself.
  if (animator) animator->SetEnabled(false);
  co_await GlideToCar(speed);
  HandOver();
  co_await WatchHealth();
}

Routine MANTutorialManager::GlideToCar(float speed) {
  const Ref<Node> camera = cameraControlls_->node;
  while (true) {
    // Aims 2 units beyond the follow point, so with way.x at 10 it heads for 12, and the glide
    // ends only once the camera is at least 2 units past the point. The speed eases towards 15
    // only while the point is still ahead.
    const Vec3 way = cameraControlls_->NeedPoint(playerControlls->CarPosition()) - camera->Position();
    if (way.x <= -kGlideOvershoot) co_return;
    camera->SetPosition(camera->Position() +
                        Normalized(Vec3(way.x + kGlideOvershoot, way.y, 0)) * speed * Time::Delta());
    if (way.x > 0) speed = Lerp(speed, kGlideSpeed, kEasing * Time::Delta());
    co_await NextFrame();
  }
}

void MANTutorialManager::HandOver() {
  // WatchHealth waits for the health to come down to the minimum set next. With a maximum of 2000
  // the car starts at 1000 and the wait ends at 500.
  playerControlls->SetHealth(playerControlls->MaxHealth() / 2);
  playerControlls->SetMinHp(kLeastHealth);
  playerControlls->autoAccelerating = false;
  cameraControlls_->SetTarget(playerControlls->node);
  cameraControlls_->timeSmooth = 0;
  LogicHUDController::Instance()->EnableSpawn();
}

Routine MANTutorialManager::WatchHealth() {
  co_await Until([this] { return playerControlls->Health() <= playerControlls->MinHp(); });
  enemyManager->ClearTargets();
  // Real time, since a tip may have slowed or frozen the game.
  co_await RealSeconds(1);
  OnDeadPlayer();
}

void MANTutorialManager::OnDeadPlayer() { Start(LetMusicDie()); }

// Refuses at once in place of opening an offer.
void MANTutorialManager::OnReviveRequest() { playerManager->ReviveDecide(false); }

Routine MANTutorialManager::SlowDownForTips() {
  float shownFor = 0;
  while (true) {
    co_await EndOfFrame();
    // Counted in unscaled time, which still runs during a freeze. A frame without a tip resets it,
    // so the next tip again gets 2 seconds with a target of 0.1 before the target drops to 0.
    shownFor = showTutorial_ ? shownFor + Time::UnscaledDelta() : 0;
    const float target = !showTutorial_ ? MAXTIMESCALE : shownFor < kSecondsUntilFreeze ? kTipScale : 0;
    const float scale = Lerp(TimeScale(), target, kEasing * Time::UnscaledDelta());
    // Only on the way down, or a very short frame could never leave the freeze.
    SetTimeScale(showTutorial_ && scale < kFrozenBelow ? 0 : scale);
  }
}

void MANTutorialManager::SetTutorial(Tip type, bool show) {
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  // The end card stays over the road, whatever its zone says, until the garage takes the screen: hidden, it
  // would bare the road and the controls while the screen fades to black.
  if (!display || Ended()) return;
  currentTutorial_ = type;
  // A tip already passed isn't raised again when it is asked for once more.
  showTutorial_ = show && !passedTutorials_.contains(type);
  display->SetVisibleTuttorial(showTutorial_, type);
}

void MANTutorialManager::OnEventValue(const std::string& message) {
  MANBaseManager::OnEventValue(message);
  if (message == "Gas") CheckTutorial(Tip::Acceleration);
  if (message == "Break") CheckTutorial(Tip::BrakeSpeed);
  if (message == "Turel") CheckTutorial(Tip::ChangeWeapon);
  if (message == "Rocket") CheckTutorial(Tip::Rocket);
  if (message == "EndTutorial") {
    CheckTutorial(Tip::EndTutorial);
    EndTutorialAndGoToGarage();
  }
}

void MANTutorialManager::CheckTutorial(Tip tip) {
  // A control counts only while its own tip is showing: gas pressed during the rocket tip passes
  // neither.
  if (ShownTip() != tip) return;
  passedTutorials_.insert(tip);
  // Cleared here and not left to SetTutorial: for the end tip Ended() is already true, so
  // SetTutorial returns early and time would stay slowed or frozen.
  showTutorial_ = false;
  SetTutorial(tip, false);
}

bool MANTutorialManager::Ended() const { return passedTutorials_.contains(Tip::EndTutorial); }

void MANTutorialManager::EndTutorialAndGoToGarage() {
  PreloaderGUI::Instance()->timeTint = kGarageFadeMilliseconds;
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
  AnalyticsManager::Log_Event("Tutorial", "Passed", "Cinematic");
}

}  // namespace karvoss
