/*
 * Checks how the enemy manager and its enemies settle their level, group deaths, place drops,
 * react to missing targets and free dead cars. Each test starts a player and both managers with
 * StartWith, then uses Spawn, which returns the newest enemy on the manager's list. The difficulty
 * factors and the game mode are static, so a value set for one spawn also applies to later ones
 * until something resets it.
 */
#include "core/config/config_loader.h"
#include "core/config/scr_defficile_level.h"
#include "core/save/levels.h"
#include "platform/scene/search.h"
#include "vehicles/enemies/granade_thrower.h"
#include "vehicles/props/booster.h"
#include "vehicles/proving_ground.h"

namespace karvoss {
namespace {

using Enemy = CONEnemyControllerBase;

class EnemyManagerTest : public ProvingGround {
 protected:
  // Deals the whole of the maximum health in one hit, so it kills from any remaining health.
  static void Kill(Ref<Enemy> enemy) { enemy->SetDamage(enemy->MaxHealth(), eTypeDamage::Bullet); }
};

TEST_F(EnemyManagerTest, TheLevelFollowsReplaysCompanionAndTable) {
  StartWith();
  struct Case {
    int asked, replay;
    float divisor;
    int used;
  };
  const int top = static_cast<int>(ConfigLoader::EnemyDifficulty()->Items[0].Units.size());
  // The replay offset is added to the asked level, the sum is divided by the companion's divisor
  // and the result is kept between 1 and the number of rows. For example, 5 / 2 becomes 2, and 1 -
  // 1 = 0 becomes 1. A divisor of 0 makes infinity from 7 and no number at all from 0 / 0; both
  // must end at level 1.
  for (const Case& each :
       {Case{3, 0, 1, 3}, {1, -1, 1, 1}, {5, 0, 2, 2}, {99, 0, 1, top}, {7, 0, 0, 1}, {1, -1, 0, 1}}) {
    Enemy::difficultyByReplay = each.replay;
    Enemy::difficultyByCompanion = each.divisor;
    const auto enemy = Spawn("Bike", 50, 0, each.asked);
    EXPECT_EQ(enemy->difficulty, each.used);
    // Levels count from 1 and table rows from 0, hence the minus one.
    EXPECT_EQ(enemy->Health(), ConfigLoader::EnemyDifficulty()->Items[0].Units[each.used - 1].hp);
  }
  // The factors left by the last case still give level 1, so the first row of the other table is
  // the one to compare with.
  MANBaseManager::typeGamePlay = LevelType::newGame;
  EXPECT_EQ(Spawn("Bike", 50)->Health(), ConfigLoader::EnemyDifficultiGamePlus()->Items[0].Units[0].hp);
}

TEST_F(EnemyManagerTest, EveryMissionStartsWithItsOwnDifficulty) {
  StartWith();
  ProgressCokies::levelSave().GetLevelByID(0)->loses = 5;
  Enemy::difficultyByCompanion = 0;
  enemyManager->Init(player, {}, 0);
  // Five losses ease the level by 2, and the companion's divisor returns to 1 whatever it was
  // before.
  EXPECT_EQ(Enemy::difficultyByReplay, -2);
  EXPECT_EQ(Enemy::difficultyByCompanion, 1);
  enemyManager->Init(player, {}, 777);
  EXPECT_EQ(Enemy::difficultyByReplay, 0) << "a mission without a record";
}

TEST_F(EnemyManagerTest, DeathsCloseTogetherAreOneBatch) {
  StartWith();
  std::vector<size_t> batches;
  enemyManager->OnEnemyDie +=
      {mission, [&](const MANEnemyManager::Enemies& dead) { batches.push_back(dead.size()); }};
  // The deaths fall at 0, 0.2 and 0.4 s. No batch is out at 0.6 s, but the three are closed by 0.7
  // s, when the fourth car dies and forms a batch of its own.
  for (const double pause : {0.2, 0.2, 0.2}) {
    Kill(Spawn("Jeep", 50));
    RunFor(pause);
  }
  EXPECT_TRUE(batches.empty());
  RunFor(0.1);
  Kill(Spawn("Jeep", 50));
  RunFor(0.7);
  EXPECT_THAT(batches, testing::ElementsAre(3, 1));
  EXPECT_EQ(enemyManager->_vehicles->size(), 1u);
}

TEST_F(EnemyManagerTest, ADropLandsInThePlayersLaneOrWithoutOneInTheEnemys) {
  StartWith();
  for (const float lane : {0.f, 4.f}) {
    const auto enemy = Spawn("Turret", 50, 4);
    // Replaces the rewards with a single entry, so the kind of drop is known.
    enemy->rewards = {{Pool::eTypePool::Oil_Booster_Reward, 1}};
    RunFor(2);
    if (lane != 0) enemyManager->ClearTargets();
    Kill(enemy);
    RunFor(1.2);
    const auto drop = FindFirst<ACTBooster>();
    // The turret stands at x = 60 and the drop comes down 10 units further on. Its z is the
    // player's lane, 0, in the first round and the turret's, 4, once the targets are cleared.
    EXPECT_LT(Distance(drop->node->Position(), {70, 0.666f, lane}), 0.25f);
    // Hides the drop so that the search in the next round finds the new one.
    drop->node->SetActive(false);
  }
}

TEST_F(EnemyManagerTest, EnemiesWithoutATargetStayIdleAndOnlyAThrowerDrivesOn) {
  StartWith();
  Kill(Spawn("Jeep", 50));
  Spawn("Turret", 60);
  enemyManager->ClearTargets();
  // The first car is placed straight on the road without the spawner, so it covers an enemy that
  // the manager did not bring in. The others follow 6 units apart to keep clear of each other.
  std::vector cars{Place("Cars/Enemy/RocketCar", 15, 3)};
  float ahead = 10;
  for (const char* kind : {"Bike", "RocketCar", "Rammer", "SideRammer", "Kamikaze", "Spawner"}) {
    cars.push_back(Spawn(kind, ahead += 6)->node);
  }
  const auto thrower = Spawn("Thrower", ahead += 6, 5).As<CONEnemyThrowGranade>();
  const float from = thrower->node->Position().x;
  RunFor(6);
  for (const auto& car : cars) EXPECT_LT(Length(car->Get<RigidBody>()->Velocity()), 0.3f) << car->name;
  EXPECT_GT(thrower->node->Position().x, from + 20) << "it keeps its track";
  EXPECT_FALSE(thrower->throwing);
  EXPECT_FALSE(thrower->setGranade);
  EXPECT_EQ(player->Health(), player->MaxHealth());
}

TEST_F(EnemyManagerTest, DeadCarsAreFreedWithTheirScene) {
  StartWith();
  const auto enemy = Spawn("Jeep", 50);
  Kill(enemy);
  RunFor(1);
  // After its death the enemy is switched off but still exists. The reference held here does not
  // keep it alive past the scene changes below.
  EXPECT_FALSE(enemy->IsRunning());
  LoadScene("Empty");
  LoadScene("Empty");  // What one change destroys stays readable until the next.
  EXPECT_EQ(enemy.Readable(), nullptr);
}

}  // namespace
}  // namespace karvoss
