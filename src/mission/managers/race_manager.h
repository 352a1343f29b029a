#pragma once

#include "core/config/car_tables.h"
#include "mission/managers/base_manager.h"

namespace karvoss {

class RewardWinBox;

// The manager of an ordinary mission, and the base of the survival, evasion and theft modes. It outlives its
// scene: the result window still sends it "Reset" and "Exit".
class MANRaceManager : public MANBaseManager {
 public:
  static constexpr float STARTDISTANCE = 10;  // Units behind the start at which the car begins to drive in.
  static constexpr float ADDNITROPERENEMY = 0.126f;  // Eight single kills fill the nitro.
  static constexpr float DISTANCETOSUPP = 2.5f;      // Units of depth between the player and an ally.

  struct Verdict {
    bool won = false;
    MANTaskManager::eTypeOver reason = MANTaskManager::eTypeOver::Finish;
  };

  int kills = 0;
  float moneyEarned = 0;
  int moneyComboKill = 0;
  int comboKills = 0;

  // Seconds of game time since the player got control.
  float TimeElapsed() const { return timeElapsed_; }
  // Set when the result window opens.
  const std::optional<Verdict>& Result() const { return result_; }
  bool IsNitroReady() const;

  void OnEventValue(const std::string& message) override;
  void OnTaskState(bool won, MANTaskManager::eTypeOver reason) override;
  void OnPlayerFail(MANTaskManager::eTypeOver reason) override;
  void OnDeathMatchBegin(std::vector<DeathZoneCars> carItems, float needTime, Ref<Animator> animAfterPass,
                         std::string needKey) override;
  void IncreaseKillRam() override { ++killEnemyRam_; }
  void IncreaseKillRocket() override { ++killEnemyRocket_; }

  // A booster of the briefing: a share of health or fuel, or a number of rockets.
  void BuyBustersCar(SCRBoosters::ETypeBossters type, float count);

 protected:
  static constexpr float kSecondsToResult = 1.5f;

  void SetAllElements() override;
  void CreatePlayerCar() override;
  void SetManagers(bool tutorial) override;
  void SetHudElements() override;
  void OnMissionStart() override;
  void UpdateBase() override;
  void UpdateHudElements() override;
  void GamePause() override;
  void OnPlayerDead() override { OnPlayerFail(MANTaskManager::eTypeOver::Dead); }
  void OnCompanionDead() override { OnPlayerFail(MANTaskManager::eTypeOver::Support); }
  void OnFuelEnd() override { OnPlayerFail(MANTaskManager::eTypeOver::Fuel); }
  void OnReviveRequest() override;
  void OnEnemyDie(const Enemies& enemies) override;

  virtual void ChangeControlls();
  // Runs once a mission, on the first verdict.
  virtual Routine Finishing(Verdict verdict);

  static Ref<Node> GarageCar(int index);
  // The car drives into the picture by itself.
  Routine SetCameraAndPlayer();
  void ApplyControlLayout();
  static void GrantBox(int step);
  // The display also credits the coins.
  void ShowResult(Verdict verdict, float seconds, int countEnemy, bool isSurvival);

 private:
  void OpenBriefing();
  void OnBriefingClosed();
  void OnCompleteLoadHud();
  Routine ShowControlHints();
  void CreateSupportCar();
  void CreateCompanion();
  Routine TrackAlly(Ref<Node> ally);
  void CheckPlayerFinish();

  void Touched(int dir);
  void Swiped(int dir);
  void NextControlLayout();
  void RestartMission();
  void ExitMission();

  bool CountKill(const CONEnemyControllerBase& enemy);
  void CountCombo(int counted);
  void CheckForNitro();
  void FireNitro();
  Routine ApplyStars();
  void OnRevive(bool accepted);

  MANDeathMatchManager deathManager_;
  RoutineHandle dumpingup_;  // The fade-in of the briefing's music.
  float timeElapsed_ = 0;
  bool warnedOfTime_ = false;
  bool finishing_ = false;
  std::optional<Verdict> result_;
  int killEnemyRam_ = 0;
  int killEnemyRocket_ = 0;
  int comboKillsCounter_ = 0;  // Combos since the last nitro.
  bool nitro_ = false;         // A star's free nitro is ready.
  float startCoefHealth_ = 0;  // A star's share of booster health.
};

}  // namespace karvoss
