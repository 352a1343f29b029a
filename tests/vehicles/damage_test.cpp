/*
 * Checks what bullets, rams, splashes, explosions, mines and triggers take from an actor's health,
 * and what pick-ups give back. The simpler tests place floating dummies with 1000 health and read
 * health or velocity, while the others start a mission and drive the player's car over things laid
 * on the road. Where the kind of damage matters, a meter sums it by type.
 */
#include "core/pools/pool.h"
#include "platform/particles/particle_system.h"
#include "vehicles/actors/ram.h"
#include "vehicles/proving_ground.h"
#include "vehicles/weapons/splash.h"

namespace karvoss {
namespace {

using enum eTypeDamage;

class DamageTest : public ProvingGround {
 protected:
  // Floats, has 1000 health and two colliders.
  static Ref<CONDamageActor> Dummy(Vec3 position, const char* side = "Enemy") {
    // One side name serves as both tag and layer. With two colliders an area hit can find the same
    // actor twice, which shows whether it is counted once.
    const auto dummy =
        Build(fmt::format(R"({{"tag": "{0}", "layer": "{0}", "CONDamageActor": {{"health": 1000}},
        "RigidBody": {{"mass": 10, "useGravity": false}}, "BoxCollider": {{}}, "SphereCollider": {{}}}})",
                          side));
    dummy->SetPosition(position);
    RunFrames(1);
    return dummy->Get<CONDamageActor>();
  }
};

TEST_F(DamageTest, BoosterHealthFloorAndDeath) {
  const auto actor = Dummy({});
  int deaths = 0;
  actor->onActorDead += {actor, [&] { ++deaths; }};
  actor->SetDamage(100, Bullet);
  // Health is 900 here. The heal of 50 is lost, and the hit of 5000 costs only these 10.
  actor->boosterHp = actor->startHpBoost = 10;
  actor->SetDamage(-50, None);
  actor->SetDamage(5000, Rocket);
  EXPECT_EQ(actor->Health(), 900) << "booster health blocks healing and swallows a whole hit";
  EXPECT_EQ(actor->boosterHp, 0);

  actor->SetMinHp(500);
  // Would kill at 900 health, but the floor stops it at 500.
  actor->SetDamage(5000, Rocket);
  EXPECT_EQ(actor->Health(), 500);
  // Takes the floor away again, so that only immortality holds the next hit back.
  actor->SetMinHp(-5);
  actor->immortal = true;
  actor->SetDamage(5000, Rocket);
  EXPECT_EQ(actor->Health(), 500);
  actor->immortal = false;
  actor->SetDamage(5000, Rocket);
  // Hits an actor that is already dead; its death must not be reported again.
  actor->SetDamage(5000, Rocket);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(actor->node->IsActive());
}

TEST_F(DamageTest, AHurtCarShedsScrapOnceAndSmokes) {
  StartWith();
  player->SetDamage(300, Bullet);
  EXPECT_EQ(InUse("LowHP_Scrap_Obs"), 0);
  player->SetDamage(900, Bullet);
  EXPECT_EQ(InUse("LowHP_Scrap_Obs"), 1);
  EXPECT_TRUE(player->_damageSmoke->emission);
}

TEST_F(DamageTest, ARamHurtsBySideAndClosingSpeedLessTheDefence) {
  struct Case {
    float speed, defence, damage;
  };
  float lane = 0;
  // The results fit 5 x speed x the side's damage x what the defence lets through: 3 forwards
  // gives 15, 10 backwards 5 x 10 x 2 = 100, and 10 against a defence of 0.6 gives 50 x 0.4 = 20.
  // A speed of 2 is too slow to hurt at all.
  for (const Case& each : {Case{2, 0, 0}, {3, 0, 15}, {-10, 0, 100}, {10, 0.6f, 20}}) {
    // Lanes 10 apart keep the bodies of earlier cases out of the way.
    lane += 10;
    const auto victim = Dummy({lane, 0, -Sign(each.speed) * 2});
    const auto armour = victim->ram = victim->node->Add<ACTRam>();
    armour->defForw = armour->defBack = armour->defOther = each.defence;
    const auto ram = Build(R"({"RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.3},
                               "ACTRam": {"dmgForw": 1, "dmgBack": 2, "dmgOther": 9}})");
    // Leaves the victim with its box alone for the ram to meet.
    victim->node->Get<SphereCollider>()->DestroyNow();
    ram->SetPosition({lane, 0, 0});
    ram->Get<RigidBody>()->SetVelocity({0, 0, -each.speed});
    const auto& meter = Meter(victim);
    RunFor(1);
    // A ram that did no harm may have no entry, which counts as 0.
    EXPECT_NEAR(meter.contains(Ram) ? meter.at(Ram) : 0, each.damage, 0.01) << each.speed;
  }
}

TEST_F(DamageTest, ASplashHurtsInFullOnceAndPushesEvenTheSpared) {
  const auto near = Dummy({1, 0, 0}), far = Dummy({-3.9f, 0, 0}), outside = Dummy({0, 0, 5});
  const auto spared = Dummy({0, 2, 0}, "Player");
  Splash{{}, 4, 220, 300, Rocket, {"Player"}}.Burst();
  EXPECT_EQ(near->Health(), 700);
  // At 3.9 of a radius of 4 the damage is still whole: it does not fade with distance.
  EXPECT_EQ(far->Health(), 700);
  EXPECT_EQ(outside->Health(), 1000);
  EXPECT_EQ(spared->Health(), 1000);
  // The push does fade: 220 on a mass of 10 gives 22, and half the radius away leaves 11.
  EXPECT_NEAR(spared->node->Get<RigidBody>()->Velocity().y, 11, 0.01);
}

TEST_F(DamageTest, AnExplosionFadesWithDistanceAndIsWholeForItsNextUse) {
  const auto half = Dummy({2, 0, 0}), rim = Dummy({0, 0, 4.2f}), centre = Dummy({}, "Player");
  const auto blast = Build(R"({"ExplosionCenter": {"radius": 4, "power": 100, "damage": 400, "lifeTime": 2},
                               "children": [{"repeat": 4}]})");
  RunFrames(1);
  // Half the radius away takes half of 400. The rim at 4.2 is just outside and loses nothing, and
  // the centre loses all of it.
  EXPECT_EQ(half->Health(), 800);
  EXPECT_EQ(rim->Health(), 1000);
  EXPECT_EQ(centre->Health(), 600);
  EXPECT_EQ(half->node->Get<RigidBody>()->Velocity(), Vec3(5, 0, 0));
  // There is no direction away from the very centre, so the full push of 100 / 10 goes along x.
  EXPECT_EQ(centre->node->Get<RigidBody>()->Velocity(), Vec3(10, 0, 0));

  const auto shown = [&] {
    std::string pieces;
    for (const auto& child : blast->ChildrenView()) pieces += child->IsActive() ? '#' : '.';
    return pieces;
  };
  RunFor(1.6);
  // Near the end of its 2 s the blast has hidden its outer pieces.
  EXPECT_EQ(shown(), ".##.");
  RunFor(0.5);
  EXPECT_FALSE(blast->IsActive());
  // The pieces are shown again once the blast is switched off, so it is complete when used again.
  EXPECT_EQ(shown(), "####");
}

TEST_F(DamageTest, TheCarTakesPickUpsBreaksPropsAndSetsOffAMine) {
  StartWith();
  auto& meter = Meter(player);
  // Set low so that the fuel picked up on the way shows as a rise.
  player->benzineCapacity = 10;
  const std::vector things{Place("Boosters/Rockets", 15), Place("Boosters/Fuel", 18),
                           Place("Props/Crate", 25),      Place("Props/Barrel", 35),
                           Place("Props/Mine", 55),       Place("Boosters/Health", 70)};
  mission->pedal = 1;
  // 75 lies past the last thing, at 70, so by then the car has met them all.
  ASSERT_TRUE(RunUntil([&] { return player->CarPosition().x > 75; }, 12));
  for (const auto& thing : things) EXPECT_FALSE(thing->IsActive()) << thing->name;
  EXPECT_EQ(player->Rockets(), 7);
  EXPECT_GT(player->benzineCapacity, 12);
  EXPECT_GT(meter[Explosion], 150);
  // Healing is metered as negative damage without a type.
  EXPECT_EQ(meter[None], -450);
}

TEST_F(DamageTest, OverlappingDamageTriggersHurtOnceUntilAllAreLeft) {
  StartWith();
  // The car is still inside the trigger at 20 when it reaches the one at 21, so the two cost 70
  // together. It has left both before 30, which costs 70 more: 140, not 210.
  for (const float x : {20.f, 21.f, 30.f}) {
    Build(R"({"tag": "DamageTrigger", "layer": "GameTrigger", "TRGDamageTrigger": {"damage": 70},
              "BoxCollider": {"size": [1, 5, 5], "isTrigger": true}})")
        ->SetPosition({x, 0, 0});
  }
  mission->pedal = 1;
  RunFor(5);
  EXPECT_EQ(player->Health(), player->MaxHealth() - 140);
}

}  // namespace
}  // namespace karvoss
