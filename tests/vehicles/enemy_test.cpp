/*
 * Plays each kind of enemy against a player at full throttle and checks where it drives, which
 * kind of damage it deals and how it ends. Cruise builds the road, starts the player and brings it
 * up to speed; Meter then adds up damage by type from the moment it is called, so it has to be
 * called before the attack. Enemies come from Spawn, or straight from the spawner manager where a
 * test needs its own position or starting point. The player holds fire until a test switches the
 * weapons on.
 */
#include "core/save/daily_tasks.h"
#include "platform/waypoints/waypoint_circuit.h"
#include "vehicles/enemies/ghost_actor.h"
#include "vehicles/enemies/ghost_boss.h"
#include "vehicles/enemies/granade_thrower.h"
#include "vehicles/enemies/kamikadze.h"
#include "vehicles/enemies/spawner_manager.h"
#include "vehicles/enemies/waypoint_car.h"
#include "vehicles/proving_ground.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

using enum eTypeDamage;

// The player drives at full throttle, cannot die and holds fire.
class EnemyTest : public ProvingGround {
 protected:
  void Cruise(const Profile& height = Flat) {
    // Comes before StartWith, which would otherwise lay a flat road by itself.
    Prepare(height);
    StartWith();
    // Damage stops at 1 health, so long attacks can be measured without ending the run.
    player->SetMinHp(1);
    playerManager->SetWeaponsShot(false);
    mission->pedal = 1;
    RunFor(2);
  }
};

struct Kind {
  const char* name;
  eTypeDamage hurtsBy;
  int side;  // Where it ends up: 1 ahead, -1 behind, 0 anywhere near.
};

class EveryChaser : public EnemyTest, public testing::WithParamInterface<Kind> {};
// The last argument names each test after the enemy instead of its index.
INSTANTIATE_TEST_SUITE_P(Enemy, EveryChaser,
                         testing::Values(Kind{"Bike", Bullet, 0}, Kind{"Buggy", Bullet, 1},
                                         Kind{"Jeep", Bullet, -1}, Kind{"Truck", Bullet, 1},
                                         Kind{"Bomber", Bullet, 1}, Kind{"RocketCar", Rocket, -1},
                                         Kind{"Rammer", Ram, 0}, Kind{"SideRammer", Ram, 0},
                                         Kind{"Boss1", Bullet, 1}, Kind{"Boss2", Bullet, 1},
                                         Kind{"Boss3", Ram, 0}, Kind{"Boss4", Rocket, -1},
                                         Kind{"Boss5", Rocket, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EveryChaser, KeepsUpOverHillsHurtsAndCanBeKilled) {
  Cruise(Hills);
  auto& hurt = Meter(player);
  const auto enemy = Spawn(GetParam().name, -12, 2);
  // Keeps the enemy in play for the thirty measured seconds, whatever it runs into.
  enemy->immortal = true;
  float lead = 0;
  for (int second = 1; second <= 30; ++second) {
    RunFor(1);
    // Leaves out the first 10 seconds, in which the enemy catches up, and averages the 20 samples
    // from seconds 11 to 30.
    if (second > 10) lead += Ahead(*enemy) / 20;
  }
  EXPECT_GT(hurt[GetParam().hurtsBy], 100);
  EXPECT_GT(enemy->node->Up().y, 0.5f);
  EXPECT_LT(std::abs(lead), 14);
  // The product is negative only if the enemy ends up on the wrong side; a side of 0 accepts both.
  EXPECT_GE(lead * static_cast<float>(GetParam().side), 0);

  enemy->immortal = false;
  playerManager->SetWeaponsShot(true);
  EXPECT_TRUE(RunUntil(
      [&] {
        // RotateWeapon flips the gun between front and back, so it may be called only when the gun
        // faces away from the enemy. Calling it on each frame would swing it to and fro.
        if ((Ahead(*enemy) < 0) != player->WatchingBack()) player->RotateWeapon();
        return !enemy->node->IsActive();
      },
      60));
}

TEST_F(EnemyTest, AGunCarWaitsForItsPointAndThenFiresInBursts) {
  Cruise();
  // The fourth argument is the player's x at which the car sets off. It still stands at 50 when
  // the player passes 59.
  const auto jeep = MANSpawnerManager::SpawnEnemyVehicle(2, 1, {50, 3, 2}, 60, false);
  ASSERT_TRUE(RunUntil([&] { return player->CarPosition().x > 59; }));
  EXPECT_NEAR(jeep->node->Position().x, 50, 0.5);

  RunFor(8);
  const ACTWeapon& gun = *jeep->weapons.front();
  const auto secondsUntil = [&](bool allowed) {
    const float from = Time::Now();
    EXPECT_TRUE(RunUntil([&] { return gun.canShoot == allowed; }));
    return Time::Now() - from;
  };
  // These two waits only line up with the cycle, as the first may begin in the middle of a phase.
  // The next two then measure a whole pause and a whole burst.
  secondsUntil(true);
  secondsUntil(false);
  EXPECT_NEAR(secondsUntil(true), jeep->cooldown, 0.05);
  EXPECT_NEAR(secondsUntil(false), jeep->shootTime, 0.25);
}

TEST_F(EnemyTest, TwoSideRammersTakeOppositeSides) {
  Cruise();
  const auto first = Spawn("SideRammer", -20, 2).As<CONEnemyVehicle>();
  const auto second = Spawn("SideRammer", -26, 2).As<CONEnemyVehicle>();
  RunFor(1);
  // Both were spawned at z = 2, so the second must have seen that this side was taken.
  EXPECT_EQ(first->Direction(), 2);
  EXPECT_EQ(second->Direction(), -2);
}

TEST_F(EnemyTest, AKamikazeOvertakesTurnsAndBlowsUpOnThePlayerUnlessItIsShot) {
  Cruise();
  auto& hurt = Meter(player);
  const auto kamikaze = Spawn("Kamikaze", -12, 2).As<CONEnemyVehicleKamikadze>();
  ASSERT_TRUE(RunUntil([&] { return kamikaze->IsCharging(); }, 15));
  EXPECT_NEAR(Ahead(*kamikaze), 13, 0.5);
  ASSERT_TRUE(RunUntil([&] { return !kamikaze->node->IsActive(); }, 25));
  // The blast deals its full 1000, which the player outlives only through the minimum health set
  // in Cruise. A kamikaze that blows itself up does not count as killed, while the one shot
  // further down does.
  EXPECT_EQ(hurt[Ram], 1000);
  EXPECT_EQ(ProgressCokies::Daily().kamikadzeKilled.count, 0);

  playerManager->SetWeaponsShot(true);
  const auto next = Spawn("Kamikaze", -12, 2);
  ASSERT_TRUE(RunUntil([&] { return !next->node->IsActive(); }, 20));
  EXPECT_EQ(ProgressCokies::Daily().kamikadzeKilled.count, 1);
}

TEST_F(EnemyTest, AnEscortSpawnerKeepsBesideThePlayerAndCallsInItsOwnLevel) {
  Cruise();
  const auto spawner = Spawn("Spawner", -6, 2, 3);
  // The two enemies are the spawner and the first car it calls. That car is the newest, so it is
  // last in the list.
  ASSERT_TRUE(RunUntil([&] { return enemyManager->CountEnemies() == 2; }, 15));
  const auto called = enemyManager->AllEnemies().back();
  EXPECT_NEAR(Ahead(*spawner), 0, 3);
  EXPECT_NEAR(Ahead(*called), Ahead(*spawner) - 15, 0.5);
  EXPECT_EQ(called->difficulty, 3);
}

TEST_F(EnemyTest, AThrowerLeapsFromItsLedgeAndDropsOneGrenade) {
  Cruise();
  // The ledge covers z 4 to 8 and is 3 high. Spawn drops enemies from 6 above the road, so at z =
  // 5.5 the thrower lands on top of it.
  Build(R"({"layer": "Ground", "position": [100, 1.5, 6], "BoxCollider": {"size": [260, 3, 4]}})");
  auto& hurt = Meter(player);
  const auto thrower = Spawn("Thrower", -20, 5.5f).As<CONEnemyThrowGranade>();
  ASSERT_TRUE(RunUntil([&] { return thrower->setGranade; }, 12));
  RunFor(5.1);
  // Exactly one grenade's worth of damage; a second one would raise the sum.
  EXPECT_EQ(hurt[Explosion], 300);
  EXPECT_FALSE(thrower->node->IsActive());
}

TEST_F(EnemyTest, AWaypointCarFollowsItsRouteAgainstTheTraffic) {
  // No player is needed here, so the managers are left out and the car is spawned directly.
  Prepare();
  const auto route = Build(
      R"({"WaypointCircuit": {"points": [[200, 0.8, 0], [170, 0.8, 4], [140, 0.8, -3], [100, 0.8, -3]]}})");
  const auto car = MANSpawnerManager::SpawnWaypointCar(35, {200, 1, 0});
  car->waypoint->circuit = route->Get<WaypointCircuit>();
  ASSERT_TRUE(RunUntil([&] { return car->node->Position().x < 110; }, 16));
  // The last two points of the route share z = -3, so at x = 110 the car should be on the line
  // between them.
  EXPECT_NEAR(car->node->Position().z, -3, 1);
}

TEST_F(EnemyTest, ATurretFiresAtThePassingPlayerAndACarOnItsRoofGivesUp) {
  Cruise();
  auto& hurt = Meter(player);
  // At about 8.2 units per second the player passes the turret after some 3.7 s, well within the 7
  // s below.
  Spawn("Turret", 30, 4);
  const auto jeep = Spawn("Jeep", -20, -5).As<CONEnemyVehicle>();
  jeep->node->Rotate({180, 0, 0});
  // Without this the car could be righted again and would not count as stuck on its roof.
  jeep->_vehicle->useStabiliing = false;
  RunFor(7);
  EXPECT_GT(hurt[Bullet], 0);
  EXPECT_FALSE(jeep->node->IsActive());
}

TEST_F(EnemyTest, AGhostDrainsUntilTheNitroAndComesBackWhole) {
  Cruise();
  Ref<CONGhostActor> first;
  for (int life = 0; life < 2; ++life) {
    const auto ghost = MANSpawnerManager::Instance()->SpawnGhost(player->CarPosition() + Vec3{20, 3, 0});
    if (life == 0) first = ghost;
    // The pool hands out the same object for both lives, so state left from the first, such as a
    // visible beam or a second subscription, would show up here.
    EXPECT_EQ(ghost, first);
    EXPECT_FALSE(ghost->node->FindChild("Beam")->IsActive());
    mission->RegisterGhost(ghost);
    // A new meter for each life starts at zero; the one from the first life keeps its own sum.
    auto& hurt = Meter(player);
    ASSERT_TRUE(RunUntil([&] { return hurt[Period] > 0; }));
    RunFor(2);
    // Two seconds of draining cost 4 % of the maximum health.
    EXPECT_NEAR(hurt[Period], player->MaxHealth() * 0.04, 1);
    enemyManager->KillAllGhost();
    EXPECT_FALSE(ghost->node->IsActive());
  }
  EXPECT_EQ(enemyManager->GhostsKilled(), 2) << "each death of the pooled ghost once";
}

TEST_F(EnemyTest, TheGhostBossLosesAGunEachStageAndItsDeathWins) {
  Cruise();
  // The player first rolls to a stop, so the boss meets a standing car.
  mission->pedal = 0;
  RunFor(8);
  auto& hurt = Meter(player);
  const auto boss = Spawn("GhostBoss", 12, 3).As<CONGhostBoss>();
  const auto guns = [&] { return boss->node->GetAllInChildren<ACTWeapon>().size(); };
  RunFor(10);
  EXPECT_GT(hurt[Bullet], 0);
  EXPECT_EQ(hurt[Rocket], 100);
  // The hits add up: 30 % leaves two guns and 70 % leaves none. The frame after each hit gives the
  // boss time to change its stage.
  boss->SetDamage(boss->MaxHealth() * 0.3f, Bullet);
  RunFrames(1);
  EXPECT_EQ(guns(), 2u);
  boss->SetDamage(boss->MaxHealth() * 0.4f, Bullet);
  RunFrames(1);
  EXPECT_EQ(guns(), 0u);
  boss->SetDamage(boss->MaxHealth(), Bullet);
  // The win is reported about 4 s after the death: not yet after 3.9 s, but by 4.1 s.
  RunFor(3.9);
  EXPECT_TRUE(boss->node->IsActive() && mission->outcomes.empty());
  RunFor(0.2);
  EXPECT_THAT(mission->outcomes, testing::ElementsAre(MANTaskManager::eTypeOver::Finish));
}

}  // namespace
}  // namespace karvoss
