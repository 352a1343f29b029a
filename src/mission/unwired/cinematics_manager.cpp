#include "mission/unwired/cinematics_manager.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/app/man_input_back_manager.h"
#include "mission/managers/music.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/scene/search.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

constexpr float kSilenceSeconds = 1.5f;
constexpr float kFadeOutSeconds = 2;
constexpr float kShiftSeconds = 11;
constexpr float kFirstSmoothing = 0.4f;      // Seconds of lag,
constexpr float kSmoothingDecay = 1.f / 15;  // and how many of them go in a second.
constexpr int kUnarmed = -1;

}  // namespace

KV_REGISTER(MANCinematicsManager);

void MANCinematicsManager::OnCreate() {
  MANLevelBuilder::taskId = -1;
  Log::Info("cinematic start");
  Start(PlayMusic());
}

// The base's start brings in the music and lets several fingers press at once. It comes after the silence, in
// place of a start of the music of its own: run at the first frame as well, the music would rise, fall silent
// and rise again.
Routine MANCinematicsManager::PlayMusic() {
  co_await Seconds(kSilenceSeconds);
  Audio::SetMusicVolume(0);
  MANBaseManager::OnMissionStart();
}

void MANCinematicsManager::CreatePlayerCar() {
  playerControlls = FindFirst<CONPlayerControlls>();
  if (!playerControlls) throw Failure("a cinematic level needs a player's car in its scene");
  SetCameraAndPlayer();
}

void MANCinematicsManager::SetManagers(bool /*tutorial*/) {
  MANBaseManager::SetManagers(false);
  LogicHUDController::Instance()->DisableHud();
  playerControlls->onActorDead += {this, &MANCinematicsManager::OnDeadPlayer};
  playerManager->SetUpStats(0, kUnarmed, 0, 0);
  MANInputBackManager::Instance()->DestroyAll();
  playerManager->disableRevive = true;
}

void MANCinematicsManager::OnStart() {
  MANBaseManager::OnStart();
  started_ = true;
}

void MANCinematicsManager::SetCameraAndPlayer() {
  playerControlls->autoAccelerating = true;
  Start(EaseCameraOntoCar());
}

Routine MANCinematicsManager::EaseCameraOntoCar() {
  const Ref<CONCameraController> camera = cameraControlls_;
  camera->timeSmooth = kFirstSmoothing;
  camera->addDirection = -cameraShift;
  camera->SetTarget(playerControlls->node);
  camera->SnapToPosition();
  co_await OverTime(kShiftSeconds,
                    [this](float share) { cameraControlls_->addDirection = -cameraShift * (1 - share); });
  while (camera->timeSmooth > 0) {
    camera->timeSmooth = Clamp01(camera->timeSmooth - Time::Delta() * kSmoothingDecay);
    co_await NextFrame();
  }
}

void MANCinematicsManager::OnReviveRequest() { playerManager->ReviveDecide(false); }

void MANCinematicsManager::OnDeadPlayer() { Start(EndScene()); }

Routine MANCinematicsManager::EndScene() {
  const RoutineHandle fade = Start(FadeMusicOut(kFadeOutSeconds, Pace::Real));
  co_await Seconds(kFadeOutSeconds);
  fade.Stop();
  MusicManager::StopAllMusic();
  RestoreMusicVolume();
  LogicHUDController::Instance()->SetFamilyLost({this, &MANCinematicsManager::NextStep});
}

void MANCinematicsManager::NextStep() {
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
}

}  // namespace karvoss
