#pragma once

#include "core/pools/pool.h"
#include "vehicles/actors/damage_actor.h"
#include "vehicles/driving/controlls_vehicle.h"

namespace karvoss {

class MeshRenderer;

// What all enemies share: figures from the difficulty table, a list of targets, a tick to think in, and the
// booking of their death. One that is placed in a scene never gets `Init` and keeps its template's figures.
class CONEnemyControllerBase : public CONDamageActor {
 public:
  struct RewardItem {
    Pool::eTypePool killReward = Pool::eTypePool::None;
    float chanceValue = 0;  // A weight.

    KV_RECORD(RewardItem, killReward, chanceValue);
  };

  // Both hold for the running mission: a shift of every enemy's level, and a divisor of it.
  static inline int difficultyByReplay = 0;
  static inline float difficultyByCompanion = 1;
  KV_RESETS(difficultyByReplay, difficultyByCompanion);

  Event<Ref<CONEnemyControllerBase>> OnDead;

  int difficulty = 0;      // The level asked for, from 1; after `Init` the level in use.
  int difficultyItem = 0;  // The row of the difficulty table.
  bool isDifficultItem = false;
  bool inited = false;
  std::vector<RewardItem> rewards;  // One of these is drawn when it dies.
  // Cars of the player's side that are no targets. The enemy manager shares one list among all.
  std::shared_ptr<std::vector<Ref<Node>>> otherEnemies = std::make_shared<std::vector<Ref<Node>>>();
  // The figures of its level.
  float addHealth = 0, addCooldown = 0, addSpeed = 0, addDamage = 0;
  std::vector<Ref<MeshRenderer>> _aimRenderers;  // The parts that blink while it is the target.
  float timeDeath = 0;                           // Seconds that `RemoveLater` waits.

  // The money for the kill.
  float Reward() const { return _reward; }
  // Whether the player's gun points at it. Becoming the target starts the blink.
  bool AimTarget() const { return _aimTarget; }
  void SetAimTarget(bool aimed);

  // After it has been registered, which gives it its targets.
  virtual void Init();
  virtual void SetTarget(Ref<IControllsVehicle> player) { players.push_back(player); }
  virtual void AddEnemy(Ref<Node> t) { otherEnemies->push_back(t); }
  virtual void ClearEnemies();
  void Dead(eTypeDamage type) override;

  // For a behaviour to start: takes the enemy away without a death.
  Routine RemoveLater();

  void OnEnable() override { Start(Think()); }

 protected:
  // Twenty times a second.
  virtual void Execute() {}

  IControllsVehicle::List players;

 private:
  void ApplyDifficulty();
  Routine Think();
  Routine BlinkWhileAimedAt();

  float _reward = 0;
  bool _aimTarget = false;
  RoutineHandle _blink;

  KV_FIELDS(CONEnemyControllerBase, CONDamageActor, difficulty, rewards, _aimRenderers, timeDeath);
};

// A target that neither drives nor shoots. Running into it is no ram kill.
class CONEnemyStatic : public CONEnemyControllerBase {
 public:
  void SetImpulseDamage(float damage, Vec3) override { SetDamage(damage, eTypeDamage::None); }
};

}  // namespace karvoss
