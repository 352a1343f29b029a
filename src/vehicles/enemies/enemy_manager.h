#pragma once

#include "vehicles/actors/damage_actor.h"
#include "vehicles/driving/controlls_vehicle.h"

namespace karvoss {

class CONEnemyControllerBase;
class CONGhostActor;
class CONPlayerControlls;

// The register of a mission's enemies: gives them their targets, and reports their deaths in batches.
class MANEnemyManager : public Component {
 public:
  using Enemies = std::vector<Ref<CONEnemyControllerBase>>;
  // Deaths within so many seconds of a first one are one batch.
  static constexpr float MULTIKILLTIME = 0.65f;

  Event<const Enemies&> OnEnemyDie;
  Event<Ref<CONEnemyControllerBase>> OnEnemyAdd;
  Event<Ref<CONEnemyControllerBase>> OnBossDead;  // At once; the boss is also part of a batch.
  // An enemy gets the listeners that this has when the enemy is registered.
  CONDamageActor::DamageEvent OnEnemyDamage;

  // All known cars, of both sides.
  std::shared_ptr<IControllsVehicle::List> _vehicles = std::make_shared<IControllsVehicle::List>();

  void Init(Ref<CONPlayerControlls> player, const Enemies& enemies, int idtask);
  void AddEnemy(Ref<Node> go, bool isBoss);
  // The living ones.
  const Enemies& AllEnemies() const { return _allEnemies; }
  int CountEnemies() const { return static_cast<int>(_allEnemies.size()); }

  // Ghosts are no enemies of the register: they bring no batch, drop or money, and are only counted.
  void AddGhost(Ref<CONGhostActor> ghost);
  void KillAllGhost();
  int GhostsKilled() const { return _ghostKilled; }

  // Enemies that come later hunt only the new car, or only the support car; the present ones hunt both.
  void ChangePlayer(Ref<CONPlayerControlls> player);
  void AddSupport(Ref<IControllsVehicle> veh);
  void AddCompanion(Ref<IControllsVehicle> veh);
  // A car that the guns fire at but nobody chases.
  void ToAddTarget(Ref<IControllsVehicle> t);
  // Does nothing while there is no enemy.
  void ClearTargets();
  void SetWeaponShot(bool enable);
  void SetToPlayerDirection(Ref<Node> enemy, bool toPlayer);

 private:
  void Hunt(Ref<IControllsVehicle> target);
  void PlayerChangedTarget(Ref<Node> newTarget);
  void OnEnemyDead(Ref<CONEnemyControllerBase> con);
  void OnBossDie(Ref<CONEnemyControllerBase> con) { OnBossDead(con); }
  Routine CountBatch();
  void GenerateReward(const CONEnemyControllerBase& enemy);
  float LandingLane(const Node& drop, const Node& enemy) const;

  Enemies _allEnemies;
  Enemies _enemyMultiList;
  Ref<CONPlayerControlls> _player;
  IControllsVehicle::List _targets;
  std::shared_ptr<std::vector<Ref<Node>>> otherEnemies = std::make_shared<std::vector<Ref<Node>>>();
  std::vector<Ref<CONGhostActor>> ghostActors;
  bool _counting = false;
  bool _hasCompanion = false;
  int _ghostKilled = 0;
  int countEnemies = 1;  // The cars on the player's side.
};

}  // namespace karvoss
