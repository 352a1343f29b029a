/*
 * Plays a mission with two cars, both created at the start. WatchTheft follows the distance
 * between them, takes the wheel for the last stretch, calls ChangeCars and then sends the first
 * car off through DumpFirstCar. CreatePlayerCar has to run before SetManagers, which already reads
 * the second car's position. Arm and ShowWeaponControls keep the two phases apart: both are given
 * false before the change and true at it.
 */
#include "mission/modes/stealth_mission_manager.h"

#include "audio/music_manager.h"
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "platform/waypoints/waypoint_circuit.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/enemies/waypoint_car.h"
#include "vehicles/player/playable_vehicle_controller.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

// In units.
constexpr float kHandOverGap = 12;
constexpr float kPassingLane = 3;
constexpr float kExplodesBeforeEnd = 2;
constexpr float kSlowMotionBeforeFinish = 17;

constexpr float kSlowestScale = 0.05f;

}  // namespace

KV_REGISTER(MANStealthMissionManager);

// An empty slot for this difficulty means the car chosen in the garage. The list itself must reach
// up to the difficulty, as at() throws beyond its end.
Ref<Node> MANStealthMissionManager::CarFrom(const std::vector<Ref<Node>>& slots) {
  const Ref<Node> named = slots.at(difficulty);
  return named ? named : GarageCar(ProgressCokies::progressGame().choosenCar);
}

void MANStealthMissionManager::CreatePlayerCar() {
  PlacePlayerCar(CarFrom(task->TheftAutoStartCar));
  // Kept because ChangeCars later points playerControlls at the second car, while the first still
  // has to be driven off and blown up.
  firstCar_ = playerControlls;
  Start(SetCameraAndPlayer());
  const Ref<Node> stolen = CarFrom(task->TheftAutoNextCar);
  secondCar_ = Instantiate(stolen, FindTagged("StartStolen")->Position(), stolen->Rotation())
                   ->Get<CONPlayerControlls>();
  ShowWeaponControls(false);
  Start(WatchTheft());
}

void MANStealthMissionManager::SetManagers(bool tutorial) {
  MANRaceManager::SetManagers(tutorial);
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  display->DisableBoosterParent();
  display->DisableBoosterItems();
  display->SetTheftAutoPosition(ProgressAt(secondCar_->CarPosition().x));
  Arm(false);
  const Ref<Node> route = FindTagged("WaypointXML");
  if (route) endOfFirstCar_ = route->Get<WaypointCircuit>();
  if (!endOfFirstCar_) Log::Error("Can't find explosion waypoint");
  Start(ShowIntro());
}

void MANStealthMissionManager::ShowWeaponControls(bool shown) {
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  display->SetStateTimer(!shown);
  display->SetRocket(shown);
  display->HUD->RocketCountObject->SetActive(shown);
  display->SetTurret(shown);
  display->ShowChangeWeapon(shown);
}

// Nitro, the player's shooting and the enemies' weapons follow armed; the theft display and the
// blocks on revive and swipe are its opposite.
void MANStealthMissionManager::Arm(bool armed) {
  LogicHUDController::Instance()->ShowNitroButton(armed);
  LogicHUDController::Instance()->ShowTheftAuto(!armed);
  playerManager->SetWeaponsShot(armed);
  playerManager->disableRevive = !armed;
  playerManager->disableSwipe = !armed;
  enemyManager->SetWeaponShot(armed);
}

Routine MANStealthMissionManager::ShowIntro() {
  co_await Seconds(0.5f);
  HoldForDialogue("dump_Tutorial");
}

Routine MANStealthMissionManager::WatchTheft() {
  // Measured along x only: with the parked car at 100, the player loses control once the first car
  // reaches 88.
  do {
    co_await EndOfFrame();
  } while (secondCar_->CarPosition().x - firstCar_->CarPosition().x > kHandOverGap);
  MusicManager::StopTimer();
  LogicHUDController::Instance()->HUD->StatPlayer->SetActive(false);
  firstCar_->node->Get<CONPlayableVehicleController>()->SetEnabled(false);
  // The game now steers the first car beside the second, offset by the passing lane, until the
  // camera has caught up with the second car's x. Only then does the camera get its new target.
  while (secondCar_->CarPosition().x > cameraControlls_->node->Position().x) {
    firstCar_->SetDirection(secondCar_->Direction() + kPassingLane);
    firstCar_->Accelerate(1);
    co_await NextFrame();
  }
  ChangeCars();
  co_await DumpFirstCar();
}

void MANStealthMissionManager::ChangeCars() {
  playerControlls = secondCar_;
  playerManager->ChangePlayer(secondCar_);
  enemyManager->ChangePlayer(secondCar_);
  cameraControlls_->SetTarget(secondCar_->node);
  taskManager_.needTime = false;
  Arm(true);
  ShowWeaponControls(true);
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  display->HUD->StatPlayer->SetActive(true);
  display->RegisterPlayerCar(secondCar_);
  display->player = secondCar_;
  HoldForDialogue("Stealth");
}

Routine MANStealthMissionManager::DumpFirstCar() {
  // Without the circuit, which SetManagers only logs as missing, the change of cars still stands
  // but the first car isn't sent along a route.
  if (!endOfFirstCar_) co_return;
  const auto tracker = firstCar_->node->Add<WaypointProgressTracker>();
  tracker->circuit = endOfFirstCar_;
  firstCar_->node->Add<CONEnemyControllerWaypoint>()->waypoint = tracker;
  const float end = endOfFirstCar_->FullDistance() - kExplodesBeforeEnd;
  while (tracker->progressDistance < end) co_await EndOfFrame();
  BlowUpFirstCar();
  co_await SlowMotion(1, 1.5f);
}

void MANStealthMissionManager::BlowUpFirstCar() {
  // The end of the route and a loss by time can both lead here; a car that is already inactive is
  // left alone.
  if (firstCar_->node->IsActive()) firstCar_->Dead(eTypeDamage::None);
}

void MANStealthMissionManager::OnEnemyDie(const Enemies& enemies) {
  MANRaceManager::OnEnemyDie(enemies);
  const bool isNearFinish = finishPoint_->Position().x - PlayerX() < kSlowMotionBeforeFinish;
  // The flag is touched only once the gap is under 17 units, so a kill far from the finish doesn't
  // use up the one slow motion.
  if (isNearFinish && !std::exchange(slowmoExp_, true)) Start(SlowMotion(2.5f, 1.5f));
}

void MANStealthMissionManager::OnTaskState(bool won, MANTaskManager::eTypeOver reason) {
  MANRaceManager::OnTaskState(won, reason);
  if (!won && reason == MANTaskManager::eTypeOver::ByTime) BlowUpFirstCar();
}

Routine MANStealthMissionManager::SlowMotion(float downSeconds, float backSeconds) {
  float scale = TimeScale();
  float velocity = 0;
  // Elapsed time is unscaled, or the slowdown would stretch its own length. After downSeconds,
  // scale stays put as the start of the way back: with 1 and 1.5 seconds, 1.75 is halfway, as
  // (1.75 - 1) / 1.5 = 0.5.
  for (float elapsed = 0; elapsed < downSeconds + backSeconds;) {
    co_await WaitForEndZeroTimeScale();
    elapsed += Time::UnscaledDelta();
    if (elapsed < downSeconds) scale = SmoothDamp(scale, kSlowestScale, velocity, 0.3f, Time::Delta());
    SetTimeScale(Lerp(scale, MAXTIMESCALE, (elapsed - downSeconds) / backSeconds));
    co_await NextFrame();
  }
}

}  // namespace karvoss
