/*
 * Plays short scenes on the proving ground and checks what comes of them: which target a gun
 * picks, how much damage it deals, and how rockets find, hit and leave the field. A test builds
 * nodes from JSON or starts a mission, lets frames or game time pass, then reads live state or a
 * damage meter. Meters are held by reference, so damage dealt in later frames shows up in them.
 * Several rocket tests switch the player's guns off first, since bullets would blur the result.
 */
#include "vehicles/weapons/weapon.h"

#include "core/config/config_loader.h"
#include "core/save/daily_tasks.h"
#include "platform/scene/templates.h"
#include "vehicles/proving_ground.h"
#include "vehicles/weapons/missile_rocket.h"
#include "vehicles/weapons/rocket_bomb.h"
#include "vehicles/weapons/rocket_launcher.h"

namespace karvoss {
namespace {

class WeaponTest : public ProvingGround {
 protected:
  static Ref<Node> Mark(Vec3 position, std::string tag = "Untagged") {
    const auto mark = Node::Create("Mark");
    mark->SetPosition(position);
    mark->tag = std::move(tag);
    return mark;
  }
};

TEST_F(WeaponTest, ChoosesByDistanceTagRangeAndArc) {
  const auto gun = Build(R"({"template": "Cars/Rig/Gun", "ACTWeapon": {"distance": 20, "angleForTurret": 180,
                             "maxAngleGun": 30, "highPriorityTag": "Enemy"}})")
                       ->Get<ACTWeapon>();
  const auto choice = [&](ACTWeapon::Targets candidates) {
    *gun->targets = std::move(candidates);
    RunFrames(8);
    return gun->CurrentTarget();
  };
  // The squared distances are 30, 26 and 24: the priority tag must win against a rival whose
  // square is 4 less, and lose to one whose square is 6 less.
  const auto preferred = Mark({std::sqrt(30.f), 0, 0}, "Enemy"), behind = Mark({-2, 0, 0});
  const auto nearer = Mark({std::sqrt(26.f), 0, 0}), muchNearer = Mark({std::sqrt(24.f), 0, 0});
  EXPECT_EQ(choice({nearer, preferred}), preferred);
  EXPECT_EQ(choice({preferred, muchNearer}), muchNearer);
  muchNearer->SetActive(false);
  // Four refusals at once: one mark switched off, one behind, one exactly at the distance limit of
  // 20 and one only 0.2 away.
  EXPECT_FALSE(choice({muchNearer, behind, Mark({20, 0, 0}), Mark({0.2f, 0, 0})}));
  float nearest = 0;
  EXPECT_TRUE(gun->CanRotateTurret(300.f) && gun->CanRotateTurret(300.f, nearest));
  // The turret must refuse 90 for the second call to run at all. That call leaves the gun's limit
  // of 30 in `nearest`, as the direction slopes by 45 degrees.
  EXPECT_FALSE(gun->CanRotateTurret(90.f) || gun->CanRotateGun({0, -1, 1}, nearest));
  EXPECT_EQ(nearest, 30);
  gun->TurnAbout();
  EXPECT_EQ(choice({preferred, behind}), behind);

  behind->SetPosition({-2, 9, 0});
  RunFor(1);
  // The mark now stands atan(9 / 2), about 77 degrees, up, so the gun stops at its limit of 30.
  EXPECT_NEAR(gun->_gun->LocalEuler().x, 30, 0.01);
  EXPECT_FALSE(gun->IsShooting()) << "it cannot point that high";
}

class EveryGun : public ProvingGround, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Player, EveryGun, testing::Range(0, 5));

TEST_P(EveryGun, DealsAboutTheSameInARunningFightAndNeverHurtsItsOwnCar) {
  StartWith(
      0,
      FindBy(ConfigLoader::TaskRelations()->tasks, &SCRTasksRelations::TaskItem::taskGiver, GetParam())->id);
  ASSERT_EQ(player->Weapons().front()->node->name, fmt::format("Weapon{}", GetParam()));
  mission->pedal = 1;
  const auto buggy = Spawn("Buggy", 10, 2);
  // Enough health to outlast the run, and below it a gun without targets, so that the buggy's fire
  // cannot be what costs the player health.
  buggy->health = 1e6;
  buggy->node->GetInChildren<ACTWeapon>()->disableTargets = true;
  RunFor(4);
  auto& dealt = Meter(buggy);
  RunFor(10);
  EXPECT_NEAR(dealt[eTypeDamage::Bullet] / 10, 100, 25);
  EXPECT_EQ(player->Health(), player->MaxHealth());
}

TEST_F(WeaponTest, RocketsFindEnemiesAheadAndBehindAndTheLastReportsNoneLeft) {
  StartWith();
  playerManager->SetWeaponsShot(false);
  player->SetRockets(2);
  mission->pedal = 1;
  RunFor(2);
  for (const auto& [kind, ahead] : {std::pair{"Buggy", 15.f}, {"Jeep", -8.f}}) {
    const auto enemy = Spawn(kind, ahead, 2);
    enemy->health = 150;
    enemy->rewards.clear();
    RunFor(4);
    player->LaunchRocket();
    EXPECT_TRUE(RunUntil([&] { return !enemy->node->IsActive(); }, 2)) << kind;
  }
  EXPECT_EQ(mission->rocketKills, 2);
  // Two launches leave a count of 1, so this counter does not rise with each rocket.
  EXPECT_EQ(ProgressCokies::Daily().launchedRockets.count, 1);
  EXPECT_FALSE(player->RocketLauncher()->node->IsActive());
  player->SetRockets(1);
  EXPECT_EQ(player->RocketLauncher()->node->LocalScale(), Vec3{1}) << "hidden in mid-reload";
}

TEST_F(WeaponTest, ARocketPrefersItsSideAndShunsLowPriorityTargets) {
  Prepare();
  const auto rocket = Pool::RocketMissile(1, {})->Get<ACTMissileRocket>();
  rocket->lowPriority = "EnemyStatic";
  const auto shunned = Mark({10, 0, 0}, "EnemyStatic"), far = Mark({55, 0, 0}), behind = Mark({-5, 0, 0});
  rocket->possibleTargets = {shunned, far, behind};
  // `behind` is nearest at 5 and `shunned` next at 10, yet the mark 55 ahead wins. Further down,
  // one 61 ahead no longer beats the mark behind.
  EXPECT_EQ(rocket->ClosestTarget(1), far);
  rocket->possibleTargets = {Mark({61, 0, 0}), behind};
  EXPECT_EQ(rocket->ClosestTarget(1), behind);
}

TEST_F(WeaponTest, ARocketZoneFiresAtEnemiesThatEnterIt) {
  StartWith();
  playerManager->SetWeaponsShot(false);
  Build(
      R"({"position": [30, 5, 0], "layer": "GameTrigger", "BoxCollider": {"size": [8, 12, 12], "isTrigger": true},
            "ACTRocketZone": {"launcher": "."}, "ACTRocketLauncher": {"damage": 500, "speed": 12, "homming": 9}})");
  const auto enemy = Spawn("Turret", 20, 3);
  EXPECT_TRUE(RunUntil([&] { return !enemy->node->IsActive(); }, 4));
}

// As a battery whose reach is on only while the player's car is near, which may come and go at any pace. With
// one enemy marked, a zone fires every other cooldown: the turn that finds no one left waits one too.
TEST_F(WeaponTest, ARocketZoneShownAgainFiresAgainAtItsOwnPace) {
  StartWith();
  playerManager->SetWeaponsShot(false);
  constexpr float kCooldown = 0.25f;
  const auto zone = Build(fmt::format(
      R"({{"position": [30, 5, 0], "layer": "GameTrigger", "BoxCollider": {{"size": [8, 12, 12], "isTrigger": true}},
          "ACTRocketZone": {{"launcher": "Launcher", "cooldown": {}}},
          "children": [{{"name": "Launcher", "ACTRocketLauncher": {{"damage": 1, "speed": 12, "homming": 9}}}}]}})",
      kCooldown));
  const auto enemy = Spawn("Turret", 20, 3);
  enemy->health = 1e6;
  enemy->SetHealth(1e6);
  // Each rocket deals 1 damage, so the sum on the meter is also the number of hits.
  const float& hits = Meter(enemy)[eTypeDamage::Rocket];
  // Rockets that hit in that time, while `meanwhile`, if any, runs before every frame.
  const auto hitsIn = [&](double seconds, const std::function<void()>& meanwhile) {
    const float before = hits;
    for (const double end = Time::Real() + seconds; Time::Real() < end; RunFrames(1)) {
      if (meanwhile) meanwhile();
    }
    return hits - before;
  };
  // One rocket in two cooldowns of 0.25 seconds gives 3 / 0.5 = 6 hits in three seconds.
  const float steady = 3 / (2 * kCooldown);
  ASSERT_GT(hitsIn(3, {}), steady / 2);
  zone->SetActive(false);
  EXPECT_LE(hitsIn(2, {}), 1) << "only a rocket already on its way";
  zone->SetActive(true);
  EXPECT_NEAR(hitsIn(3, {}), steady, 1.5) << "it fires again once shown";

  bool shown = true;
  // The first call hides the zone and the next shows it, so it changes before every frame. Three
  // seconds hold 3 / 0.25 = 12 cooldowns, which puts the upper bound at 13 hits.
  const float flickering = hitsIn(3, [&] { zone->SetActive(shown = !shown); });
  EXPECT_GT(flickering, 0);
  EXPECT_LE(flickering, 3 / kCooldown + 1) << "never more than a rocket a cooldown";
  zone->SetActive(true);
  const auto firing = zone->Get<ACTRocketZone>();
  firing->SetEnabled(false);
  // No frame passes between the two calls. A second loop left running would push the hits towards
  // 12, well outside 6 give or take 1.5.
  firing->SetEnabled(true);
  EXPECT_NEAR(hitsIn(3, {}), steady, 1.5) << "one loop, though it was enabled again";
}

TEST_F(WeaponTest, AFallingRocketLandsOnTimeAndLetsGoOfOneThatBurstEarly) {
  StartWith();
  auto& meter = Meter(player);
  const auto drop = [](Vec3 spot) {
    const auto marker = Instantiate(Templates::Load("Halloween_rocket"));
    marker->Get<ACTRocketBomb>()->SetRocket(spot, 2.5f, 111, Pool::eTypePool::Missile_1);
    return marker;
  };
  drop({13, 3, 2});
  RunFor(2.45);
  EXPECT_EQ(meter[eTypeDamage::Rocket], 0);
  RunFor(0.15);
  EXPECT_EQ(meter[eTypeDamage::Rocket], 111);

  // The box hangs in the rocket's way, high above the spot, so it bursts before its 2.5 seconds
  // are up. The marker must then forget it, as the pool may hand the same rocket out again.
  Build(R"({"layer": "Obs", "position": [60, 50, 0], "BoxCollider": {"size": 4}})");
  const auto marker = drop({60, 3, 0});
  ASSERT_TRUE(RunUntil([] { return InUse("Missile_1") == 0; }, 2));
  const auto reissued = Pool::RocketMissile(1, {200, 30, 0});
  RunFor(2);
  EXPECT_FALSE(marker->IsActive());
  EXPECT_TRUE(reissued->IsActive());
  EXPECT_NEAR(reissued->Position().x, 200, 3);
}

TEST_F(WeaponTest, ALongFightStopsGrowingThePool) {
  StartWith();
  player->immortal = player->infiniteFuel = true;
  mission->pedal = 1;
  const auto fight = [&](int waves) {
    for (int wave = 0; wave < waves; ++wave) {
      for (const auto& [kind, ahead] : {std::pair{"Buggy", 14.f}, {"Bomber", 20.f}, {"RocketCar", -8.f}}) {
        Spawn(kind, ahead, 2)->rewards.clear();
      }
      player->SetRockets(2);
      RunFor(3);
      player->LaunchRocket();
      RunFor(4);
      // Walks a copy, since a kill may change the manager's own list. Clearing each wave keeps
      // survivors from adding to the stock.
      for (const auto& enemy : std::vector(enemyManager->AllEnemies()))
        enemy->SetDamage(9999, eTypeDamage::None);
    }
    return Stock();
  };
  const int afterWarmUp = fight(5);
  EXPECT_LE(fight(10), afterWarmUp + 8);
}

}  // namespace
}  // namespace karvoss
