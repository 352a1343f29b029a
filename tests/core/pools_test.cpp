/*
 * Checks how pooled objects are handed out, reused and released, by the general pool, the enemy
 * car pool and the event emitter. An object's active state is what marks it as taken: the pool
 * gives out inactive ones and makes more when none is left. Tests build small scenes from JSON and
 * switch objects off to return them.
 */
#include "core/pools/car_pool_enemy.h"
#include "core/pools/generation_event_in_pool.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class PoolsTest : public SceneTest {
 protected:
  static Ref<Pool> BuildPool() {
    const Ref<Node> node = Build(R"({"Pool": {}, "children": [
        {"name": "Bullet", "active": false}, {"name": "_Sleeve", "children": [{"name": "Sleeve", "active": false}]}]})");
    RunFrames(1);
    return node->Get<Pool>();
  }
};

TEST_F(PoolsTest, ReusesWhatIsSwitchedOffAndGrowsWhenNothingIs) {
  // Before a pool exists, both calls answer with nothing instead of failing.
  EXPECT_FALSE(Pool::Element({}, Pool::eTypePool::Bullet) || Pool::RocketMissile(1, {}));
  const Ref<Pool> pool = BuildPool();
  const Ref<Node> first = Pool::Element({1, 2, 3}, Pool::eTypePool::Sleeve);
  // The type and the name reach the same stock. The first sleeve is still active, so this one has
  // to be another object.
  const Ref<Node> second = Pool::Element({4, 5, 6}, "Sleeve");
  EXPECT_TRUE(second != first && second->IsActive() && second->Parent() == first->Parent());
  EXPECT_EQ(second->Position(), Vec3(4, 5, 6));
  first->SetActive(false);
  EXPECT_EQ(Pool::Element({}, "Sleeve"), first);
  EXPECT_EQ(pool->allObjectsWithName("Sleeve").size(), 2u);

  // A destroyed object must not block the stock, which still delivers afterwards. Names are
  // matched by case, so "sleeve" finds nothing.
  first->DestroyNow();
  EXPECT_TRUE(Pool::Element({}, "Sleeve"));
  EXPECT_FALSE(Pool::Element({}, "sleeve"));
  ExpectError("Pool haven't 3 type of Missile");
  EXPECT_FALSE(Pool::RocketMissile(3, {}));
}

TEST_F(PoolsTest, AFollowerEndsWithWhatItFollows) {
  const Ref<Pool> pool = BuildPool();
  // The follower must go both when its target is switched off and when it is destroyed, as nothing
  // else would return it to the pool.
  for (const bool destroy : {false, true}) {
    const Ref<Node> rocket = Node::Create("Rocket");
    const Ref<Node> trail = pool->spawnAtPoint("Bullet", rocket);
    rocket->SetPosition({7, 0, 0});
    RunFrames(2);
    EXPECT_EQ(trail->Position().x, 7);
    destroy ? rocket->DestroyNow() : rocket->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(trail->IsActive());
  }
}

TEST_F(PoolsTest, AnEnemyCarIsHandedOutOnce) {
  Build(
      R"({"CarPoolEnemy": {"Pool": [{"type": 2, "stackGameObject": [{"GO": "Van"}]}]}, "children": [{"name": "Van", "active": false}]})");
  EXPECT_FALSE(CarPoolEnemy::Instance()->GetCarInPool(1));
  const Ref<Node> van = CarPoolEnemy::Instance()->GetCarInPool(2);
  ASSERT_TRUE(van && van->IsActive());
  // Unlike in the general pool, switching the car off does not make it available again.
  van->SetActive(false);
  EXPECT_FALSE(CarPoolEnemy::Instance()->GetCarInPool(2));
}

TEST_F(PoolsTest, AnEmitterDrawsAmongItsEffectsOnlyDuringAMission) {
  const Ref<Pool> pool = BuildPool();
  const Ref<Node> crate = Build(R"({"position": [5, 0, 0], "GenerationEventInPool":
      {"TypeOnPool": "Bullet", "AdditivePoolObjs": ["Sleeve", "Sleeve"], "SpamPoint": [0, 1, 0], "OnDissables": true}})");
  // The emitter acts when its object is switched off; switching it on again makes the next round
  // possible. The result is empty until a delegate is set.
  const auto smash = [&crate] {
    crate->SetActive(false);
    crate->SetActive(true);
    return crate->Get<GenerationEventInPool>()->_readGameObject;
  };
  EXPECT_FALSE(smash());
  GenerationEventInPool::GenerateDelegate = +[](Ref<GenerationEventInPool> emitter) { emitter->Generate(); };
  EXPECT_EQ(smash()->Position(), Vec3(5, 1, 0));
  // What is emitted stays active, so the pool has to grow with each draw. Two of the three
  // candidates are "Sleeve", hence about 200 of 300 rounds, with 25 allowed for chance.
  for (int round = 1; round < 300; ++round) smash();
  EXPECT_NEAR(pool->allObjectsWithName("Sleeve").size(), 200, 25);
}

}  // namespace
}  // namespace karvoss
