// The set-up of a mission, and the manager's work in every frame.
#include "mission/managers/base_manager.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/app/preloader_gui.h"
#include "core/pools/car_pool_enemy.h"
#include "core/pools/generation_event_in_pool.h"
#include "core/save/levels.h"
#include "mission/input/input_helper.h"
#include "mission/managers/music.h"
#include "mission/scenery/toggles.h"
#include "mission/triggers/activators.h"
#include "mission_ui/briefing/gui_briefing_game.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/camera/camera_preload_render.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/enemies/enemy_shootable.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

using GameState = MANGameManager::eStates;

constexpr int kFrameRate = 60;
constexpr float kSecondsBeforePausing = 1.5f;

// A column far below the track, its cars far enough apart not to touch, and all of them in the view of a
// camera that looks down it from above the first.
void ParkPooledCars(const CarPoolEnemy& pool, bool active) {
  // The height falls by 10 with each car and carries on from one kind to the next: -1000, -1010,
  // -1020 and so on, while x and z stay the same.
  constexpr float kFarBelow = -1000, kApart = 10;
  float height = kFarBelow;
  for (const TypeCarInPool& kind : pool.Pool) {
    for (const DataPool& car : kind.stackGameObject) {
      car.GO->SetPosition(Vec3(kFarBelow, height, kFarBelow));
      car.GO->SetActive(active);
      height -= kApart;
    }
  }
}

// Walks the pool in the same order as ParkPooledCars, so the car returned is the top one of the
// column. Kinds with an empty stack are passed over, and null means that the whole pool is empty.
Ref<Node> FirstPooledCar(const CarPoolEnemy& pool) {
  for (const TypeCarInPool& kind : pool.Pool) {
    if (!kind.stackGameObject.empty()) return kind.stackGameObject.front().GO;
  }
  return nullptr;
}

// Shows every pooled enemy for one frame far from the track, and has the level's preloader draw them once, so
// that none costs a hitch, in its start-up or its first draw, when it comes on.
Routine WarmUpEnemyCars() {
  const Ref<CarPoolEnemy> pool = CarPoolEnemy::Instance();
  if (!pool) co_return;
  ParkPooledCars(*pool, true);
  const Ref<Node> first = FirstPooledCar(*pool);
  if (const Ref<CONCameraPreloadRender> preloader = SceneInstance<CONCameraPreloadRender>();
      preloader && first) {
    preloader->PreLoadObject(first);
  }
  // The cars have to stay active until the frame has been drawn; switching them off sooner would
  // undo the warm-up.
  co_await EndOfFrame();
  ParkPooledCars(*pool, false);
}

Routine LeaveBrokenLevel() {
  Log::Error("the level has no \"Start\" or no \"Finish\"; returning to the hub");
  // The load that brought the player here may still be in transition, so it is left to finish
  // before the next one is asked for.
  co_await Until([] { return !MANGameManager::transiting; });
  MANGameManager::StateChange(GameState::CrossMenu);
  MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, true);
}

}  // namespace

KV_REGISTER(MANBaseManager);

Ref<MANBaseManager> MANBaseManager::Instance() { return SceneInstance<MANBaseManager>(); }

void MANBaseManager::OnStart() {
  rwqrwqr::ServePooledEffects();
  Application::SetTargetFrameRate(kFrameRate);
}

// The delegate is static and outlives the scene, so it is emptied here instead of keeping a
// handler from a finished mission.
void MANBaseManager::OnDestroy() { GenerationEventInPool::GenerateDelegate = nullptr; }

// The order matters. The points are checked first, because nothing later can do without them; the
// HUD scene must be loaded before SetAllElements uses its controller; and the pooled cars are
// warmed up before the player's car is created. Each wait hands control back to the frame loop, so
// OnFrame can run in between and relies on inited_.
Routine MANBaseManager::Init() {
  if (!FindPoints()) {
    co_await LeaveBrokenLevel();
    co_return;
  }
  const std::shared_ptr<SceneLoad> display = Scenes::Load("HUD", LoadMode::Additive);
  MusicManager::SoundVolume();
  // The lambda holds its own copy of the shared pointer, which keeps the load's record alive for
  // as long as the wait lasts.
  co_await Until([display] { return display->done; });
  co_await WarmUpEnemyCars();
  co_await NextFrame();
  maincam_ = Camera::Main();
  SetAllElements();
  co_await Seconds(kSecondsBeforePausing);
  // Until this is set, OnPause ignores the app going to the background, so no pause opens during
  // the set-up or the first second and a half of the mission.
  canPause_ = true;
}

bool MANBaseManager::FindPoints() {
  startPoint_ = FindTagged("Start");
  finishPoint_ = FindTagged("Finish");
  // Both are required: PlacePlayerCar and ProgressAt use the points without testing them.
  return startPoint_ && finishPoint_;
}

void MANBaseManager::SetAllElements() {
  MANGameManager::StateChange(GameState::Game);
  FindWorldFloor();
  cameraControlls_ = maincam_->node->Get<CONCameraController>();
  MusicManager::StopGui();
  // Comes before SetManagers and SetHudElements, which pass playerControlls on to the player
  // manager, the enemy manager and the HUD.
  CreatePlayerCar();
  SetManagers(false);
  SetHudElements();
  // Opens OnFrame, which reads the player's car and the HUD every frame and therefore must not run
  // before both are in place.
  inited_ = true;
  cameraControlls_->SuperLateUpdate = {
      this, [this] { LogicHUDController::Instance()->UpdateProgressPositions(maincam_); }};
  PreloaderGUI::Instance()->Activate(false, true);
  // The state was set to Game at the top, so BriefGame here means that a briefing was opened
  // during the calls in between. The engine then stays silent until its window closes.
  if (MANGameManager::CurrentState() == GameState::BriefGame) {
    LogicHUDController::Instance()->brifWindows->onClose += {this, &MANBaseManager::StartSoundEngine};
  } else {
    StartSoundEngine();
  }
}

void MANBaseManager::PlacePlayerCar(Ref<Node> carTemplate) {
  // The place comes from the level's start point, but the rotation from the template, so turning
  // the start point has no effect on the car.
  playerControlls =
      Instantiate(carTemplate, startPoint_->Position(), carTemplate->Rotation())->Get<CONPlayerControlls>();
}

void MANBaseManager::SetManagers(bool tutorial) {
  playerManager = node->Add<MANPlayerManager>();
  enemyManager = node->Add<MANEnemyManager>();
  inputs_ = node->Add<InputHelper>();
  LogicHUDController::Instance()->SetNitroProgress(0);

  // Taken once and shared by both managers. Enemies tagged "EnemyStatic" are not registered below,
  // yet they remain in the list that both Init calls receive.
  const Enemies placed = FindAll<CONEnemyControllerBase>();
  for (const Ref<CONEnemyControllerBase>& enemy : placed) {
    if (enemy->node->tag != "EnemyStatic") RegisterEnemy(enemy, false);
  }
  // Attached before Init, so an event raised while it runs already reaches these handlers.
  enemyManager->OnEnemyDie += {this, &MANBaseManager::OnEnemyDie};
  enemyManager->OnEnemyDamage +=
      {this, [this](Ref<CONDamageActor> enemy, float damage, eTypeDamage type) {
         LogicHUDController::Instance()->SetDamageEnemy(enemy->node, maincam_, damage, type);
       }};
  enemyManager->Init(playerControlls, placed, taskId);
  CalculationEnemis();
  WirePlayerManager(placed, tutorial);
}

void MANBaseManager::WirePlayerManager(const Enemies& enemies, bool tutorial) {
  playerManager->Init(playerControlls, enemies, taskId, tutorial);
  playerManager->playerDead += {this, &MANBaseManager::OnPlayerDead};
  playerManager->playerImpulse += {this, &MANBaseManager::Imulsed};
  playerManager->playerFuelEnd += {this, &MANBaseManager::OnFuelEnd};
  playerManager->companionDead += {this, &MANBaseManager::OnCompanionDead};
  playerManager->playerRevive += {this, &MANBaseManager::OnReviveRequest};
  playerManager->EnableDelegates();
  playerManager->changePeriodDamage += {this, [](bool hurting) {
                                          const Ref<LogicHUDController> display =
                                              LogicHUDController::Instance();
                                          hurting ? display->PeriodDamage() : display->StopPeriod();
                                        }};
}

// Adds up three sources: the enemy activators, the cars of the first death match zone found, and
// the shootable enemies not tagged "Lock". With 4 activators, a zone of 3 cars and 2 such
// shootables the count is 9. The level must be built by now, because its triggers are found in the
// scene.
void MANBaseManager::CalculationEnemis() {
  const auto isCounted = [](const Ref<CONEnemyShootable>& enemy) { return enemy->node->tag != "Lock"; };
  const Ref<TRGDeathMatch> firstZone = FindFirst<TRGDeathMatch>();
  countEnemy_ = int(FindAll<TRGEnemyActivator>().size() + (firstZone ? firstZone->carItems.size() : 0) +
                    std::ranges::count_if(FindAll<CONEnemyShootable>(), isCounted));
}

void MANBaseManager::SetHudElements() {
  LogicHUDController::Instance()->SetValue += {this, &MANBaseManager::OnEventValue};
  LogicHUDController::Instance()->player = playerControlls;
}

void MANBaseManager::StartSoundEngine() { playerManager->SetStartMotor(); }

void MANBaseManager::OnMissionStart() {
  typeGamePlay == MANLevelBuilder::ETypeConfigLevel::zovorevad ? MusicManager::SetZovorevadMusic()
                                                               : MusicManager::SetGameMusic();
  Start(FadeMusicIn(TimeStartMusic, Pace::Game));
  Input::SetMultiTouch(true);
}

void MANBaseManager::SetTimeScale(float scale) {
  // Only stores the wish; OnFrame applies it. A request made while the game is stopped is dropped.
  // The lower bound lies just above zero, because a scale of exactly 0 is read as "stopped"
  // throughout: a request for 0 gives the smallest positive scale instead, and one above
  // MAXTIMESCALE gives that limit.
  if (Time::Scale() != 0) timeScale_ = Clamp(scale, kSmallestPositive, MAXTIMESCALE);
}

void MANBaseManager::OnFrame() {
  if (!inited_) return;
  // A scale of zero was set by whatever stopped the game. Writing timeScale_ over it would set the
  // game running again behind a pause or a dialogue.
  if (Time::Scale() != 0) Time::SetScale(timeScale_);
  UpdateBase();
  WreckFallenCars();
}

void MANBaseManager::UpdateBase() {
  FrameCamera();
  UpdateHudElements();
}

void MANBaseManager::UpdateHudElements() {
  LogicHUDController::Instance()->SetProgressBar(ProgressAt(PlayerX()));
}

float MANBaseManager::PlayerX() const { return playerControlls->node->Position().x; }

// The share of the way from start to finish along x. With the start at 100 and the finish at 300,
// an x of 150 gives 0.25 and an x of 80 gives 0. There is no upper limit: 340 gives 1.2. The
// finish must lie at a greater x than the start, or the division has no useful result.
float MANBaseManager::ProgressAt(float x) const {
  const float start = startPoint_->Position().x;
  return std::max(x - start, 0.f) / (finishPoint_->Position().x - start);
}

void MANBaseManager::OnEventValue(const std::string& message) {
  // Behind a dialogue that holds the game still the buttons and swipes of the weapons wait, as the keys do.
  const bool gameRuns = Time::Scale() != 0;
  if (message == "Rocket" && started_ && gameRuns) playerManager->SetSwipe(1);
  if (message == "Turel" && gameRuns) playerManager->SetSwipe(-1);
  // The pedals are passed on even while the game is stopped, unlike the weapons above.
  if (message == "Gas") playerManager->SetTouch(1);
  if (message == "Break") playerManager->SetTouch(-1);
}

void MANBaseManager::OnPause(bool paused) {
  const GameState state = MANGameManager::CurrentState();
  // A call with false does nothing, so returning to the app does not resume the game by itself.
  // During a briefing or a revive offer no pause is opened on top.
  if (paused && canPause_ && state != GameState::BriefGame && state != GameState::Revive) GamePause();
}

}  // namespace karvoss
