#pragma once

#include "core/config/tasks_relations.h"
#include "mission/level/level_builder.h"
#include "mission/objectives/death_match_manager.h"
#include "mission/objectives/task_manager.h"
#include "mission/triggers/tutorial_zone.h"
#include "vehicles/props/booster.h"

namespace karvoss {

class Animator;
class Camera;
class CONCameraController;
class CONDamageActor;
class CONEnemyControllerBase;
class CONGhostActor;
class CONPlayerControlls;
class InputHelper;
class MANEnemyManager;
class MANPlayerManager;

// The hub of a running mission; every level scene has exactly one. It loads the display, has the player's car
// made and wires the managers to its hooks. The derived classes give the mission its rules.
class MANBaseManager : public Component {
 public:
  using Enemies = std::vector<Ref<CONEnemyControllerBase>>;

  static constexpr float MAXTIMESCALE = 1.13f;  // Full speed.

  // These describe the running mission, and in the menus the last one.
  static inline int taskId = -1;
  static inline const SCRTasksRelations::TaskItem* task = nullptr;
  static inline MANLevelBuilder::ETypeConfigLevel typeGamePlay = MANLevelBuilder::ETypeConfigLevel::normal;
  static inline int difficulty = 0;       // The entry of the level file.
  static inline int buttonControlls = 0;  // The control layout, 0 to 2.
  static inline Event<> PlayerBooster;    // A health booster has left the player's car with health.
  KV_RESETS(taskId, task, typeGamePlay, difficulty, buttonControlls, PlayerBooster);

  // Empty outside a level.
  static Ref<MANBaseManager> Instance();

  Ref<CONPlayerControlls> playerControlls;
  Ref<MANPlayerManager> playerManager;
  Ref<MANEnemyManager> enemyManager;
  Event<> PlayerBoosterFuel;
  Event<> PlayerBoosterRocket;

  // How the camera frames the fight, in units.
  float maxDistLeft = 30;  // Enemies count within this distance behind and ahead of the player.
  float maxDistRight = 30;
  float maxMoveLeft = 5;  // Limits of the shift towards them.
  float maxMoveRight = 5;
  float zoomFactor = 1;
  float coofSpeedZoom = 5;         // Pull-back for each unit a second of speed.
  float coofEnemyZoom = 1;         // Pull-back for each unit to the farthest enemy.
  float minCoofWeaponOffset = -4;  // The look-ahead, with the turret facing back and forward.
  float maxCoofWeaponOffset = 4;
  float TimeStartMusic = 1.5f;  // Seconds of fade-in.

  Routine Init();

  // Writes are ignored while game time is stopped, and can never stop it altogether.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  // The player has control, and the mission is not over.
  bool IsUnderWay() const { return inited_ && started_ && !finished_; }

  // Takes the display's control messages: "Gas", "Break", "Rocket", "Turel"...
  virtual void OnEventValue(const std::string& message);
  virtual void OnTaskState(bool /*won*/, MANTaskManager::eTypeOver /*reason*/) {}
  virtual void OnPlayerFail(MANTaskManager::eTypeOver /*reason*/) {}
  virtual void OnDeathMatchBegin(std::vector<DeathZoneCars> /*carItems*/, float /*needTime*/,
                                 Ref<Animator> /*animAfterPass*/, std::string /*needKey*/) {}
  virtual void SetTutorial(TRGTutorial::eTypeTutorialTip /*type*/, bool /*show*/) {}
  virtual void IncreaseKillRam() {}
  virtual void IncreaseKillRocket() {}

  void Booster(ACTBooster::eTypeBooster type, float value, Ref<CONDamageActor> actor);

  // A spawner calls the first before the enemy's Init and the second after it.
  void EnemyAdded(Ref<CONEnemyControllerBase> controller, bool isBoss);
  void RegisterEnemy(Ref<CONEnemyControllerBase> controller, bool isBoss);
  void RegisterGhost(Ref<CONGhostActor> ghost);

  void SetNitroCamera(float duration, float magnitude);
  void ExplosionPerfomed(Vec3 center, float power, float radius, float damage);
  void ShakeCam(float time, float magnitude);

  // Shows a one-line dialogue for a moment, without stopping the game.
  void ForceDialogue(const std::string& dialogue);

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override { OnPause(!focused); }
  void OnPause(bool paused) override;

 protected:
  virtual void SetAllElements();
  virtual void CreatePlayerCar() {}
  virtual void SetManagers(bool tutorial);
  virtual void SetHudElements();
  // The player gets control.
  virtual void OnMissionStart();
  virtual void UpdateBase();
  virtual void UpdateHudElements();
  virtual void GamePause() {}

  virtual void OnPlayerDead() {}
  virtual void OnCompanionDead() {}
  virtual void OnReviveRequest() {}
  virtual void OnFuelEnd() {}
  virtual void OnEnemyDie(const Enemies& /*enemies*/) {}

  // Copies a car's template to the start point and makes it the player's.
  void PlacePlayerCar(Ref<Node> carTemplate);
  // Where something at that x is on the progress bar.
  float ProgressAt(float x) const;
  float PlayerX() const;
  // A missing dialogue is logged, and the game goes on.
  static bool OpenDialogue(const std::string& dialogue, Callback<> onClose);
  // Stops game time until the dialogue is closed.
  static void HoldForDialogue(const std::string& dialogue);

  Ref<CONCameraController> cameraControlls_;
  Ref<Node> startPoint_;
  Ref<Node> finishPoint_;
  Ref<InputHelper> inputs_;
  MANTaskManager taskManager_;
  bool started_ = false;
  bool finished_ = false;
  int countEnemy_ = 0;  // How many enemies the level can produce.

 private:
  bool FindPoints();
  void CalculationEnemis();
  void WirePlayerManager(const Enemies& enemies, bool tutorial);
  void StartSoundEngine();
  void FrameCamera();
  void Imulsed(Vec3 dir, float damage);
  void HealWithBooster(float value, Ref<CONDamageActor> actor);
  void RefuelWithBooster(float value, CONPlayerControlls& car);
  Routine ShowDialogBossTalk();
  Routine HideDialogueSoon();
  void FindWorldFloor();
  void WreckFallenCars() const;

  float timeScale_ = MAXTIMESCALE;
  float worldFloor_ = -kInfinity;  // A car below it has fallen out of the world.
  bool inited_ = false;
  bool canPause_ = false;
  Ref<Camera> maincam_;

  KV_FIELDS(MANBaseManager, Component, maxDistLeft, maxDistRight, maxMoveLeft, maxMoveRight, zoomFactor,
            coofSpeedZoom, coofEnemyZoom, minCoofWeaponOffset, maxCoofWeaponOffset, TimeStartMusic);
};

}  // namespace karvoss
