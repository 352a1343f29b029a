#pragma once

#include "platform/scene/component.h"
#include "vehicles/actors/damage.h"

namespace karvoss {

class CONDamageActor;
class CONEnemyControllerBase;
class CONPlayableVehicleController;
class CONPlayerControlls;
class CONSoundPlayerController;
class CONSupportController;

// The player's side of a mission: sets the cars up, supplies their weapons with targets, passes the car's
// events on, and decides between revive and death.
class MANPlayerManager : public Component {
 public:
  // The mission manager's hooks.
  Event<> playerDead;
  Event<int> playerDamage;  // In percent of the maximum health.
  Event<> playerRevive;     // Time to open the offer.
  Event<> playerFuelEnd;
  Event<> companionDead;
  Event<Vec3, float> playerImpulse;
  Event<bool> changePeriodDamage;  // Damage over time begins or ends.

  int playerRevives = 0;  // Revives started in this mission.
  bool disableRevive = false;
  bool disableTouch = false;
  bool disableSwipe = false;
  bool playerUseRevive = false;  // A revive is being offered.

  Ref<CONPlayerControlls> playerControlls;
  Ref<CONPlayerControlls> companionControlls;
  Ref<CONSupportController> support;
  Ref<CONPlayableVehicleController> _playable;
  Ref<CONSoundPlayerController> _sound;

  // --- Set-up

  void Init(Ref<CONPlayerControlls> player, const std::vector<Ref<CONEnemyControllerBase>>& enemies, int id,
            bool tutorial);
  void EnableDelegates();
  // Does nothing to a car without a skinner.
  static void SetUpgradeToCar(Ref<CONPlayerControlls> car, int choosen, int armor, int damage, int speed,
                              int fuel);
  // The chosen car's figures at these levels, for the player's car.
  void SetUpStats(int speed, int damage, int fuel, int armor);
  void ChangePlayer(Ref<CONPlayerControlls> player);
  // Takes a car that has just been made, and hides it until the spawner brings it on.
  void CreateCompanion(Ref<Node> go, int choosen, int damage, int armor, int speed, int fuel);
  Ref<Node> Player() const;

  // --- Targets

  void AddEnemyToWishList(Ref<Node> enemy);
  void RemoveEnemyFromWishList(Ref<Node> enemy);
  void SetWeaponsShot(bool enable);

  // --- Driving

  void SetTouch(int value);
  void SetSwipe(int value);
  void SetPlayerNitro();
  void SetStartMotor();
  float PlayerProgressNitro() const { return _currentProgressNitro; }
  void SetPlayerProgressNitro(float charge) { _currentProgressNitro = Clamp01(charge); }
  bool Immortal() const;
  // The support car's too.
  void SetImmortal(bool immortal);

  // --- Revive

  void OnEndHp();
  void ReviveDecide(bool isUse);
  // A health pick-up has saved the car while time was slowing down.
  void OnReviveHelpsBooster();
  // The car has reached the finish.
  void OnReviveStopFinish();

  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void TakeTheWheel(Ref<CONPlayerControlls> player);
  std::vector<Ref<ACTWeapon>> FriendlyWeapons() const;
  void ScaleEnemiesToCompanion() const;

  void PlayerDead() { playerDead(); }
  void SuppDead() { companionDead(); }
  void PlayerDamageReceive(Ref<CONDamageActor> actor, float damage, eTypeDamage type);
  void OnRocketLaunch(bool rocketsRemain);
  void onRamShot(int layer);
  void PlayerUseNitro(bool enable);

  void StopWaitingForBooster();
  void EndReviveOffer();
  void Resurrect();
  Routine SlowDown();
  Routine EaseBack();
  Routine StayImmortalBriefly();

  std::vector<Ref<ACTWeapon>> _playerWeapon;
  std::vector<Ref<Node>> _targets;
  std::optional<int> taskGiver_;  // Empty when the mission has no task row.
  RoutineHandle startRevive;
  bool reviveStarted_ = false;
  float _currentProgressNitro = 0;
  bool _hasPeriodDamage = false;
  bool _prevPeriodDamage = false;
};

}  // namespace karvoss
