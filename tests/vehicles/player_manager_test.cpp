/*
 * Checks what follows the player's death, and how companions, a support car and a change of car
 * work with the two managers. Wrecking the player starts a slow-down that ends in an offer to
 * revive, unless a health pick-up or the finish line calls it off first. ReviveDecide answers the
 * offer, and the fixture counts offers and deaths through the manager's events. The friend tests
 * place a second car, register it with the managers and then watch its driving, its targets and
 * the outcome of its death.
 */
#include "vehicles/enemies/spawner_manager.h"
#include "vehicles/player/support_controller.h"
#include "vehicles/proving_ground.h"

namespace karvoss {
namespace {

class ReviveTest : public ProvingGround {
 protected:
  ReviveTest() {
    StartWith();
    playerManager->playerRevive += {mission, [this] { ++offers; }};
    playerManager->playerDead += {mission, [this] { ++deaths; }};
  }
  // Far more damage than a car has health, so one call is enough.
  void Wreck() { player->SetDamage(99999, eTypeDamage::Bullet); }

  int offers = 0;
  int deaths = 0;
};

TEST_F(ReviveTest, TimeSlowsToOneOfferWhichRestoresTheCar) {
  player->benzineCapacity = 1;
  Wreck();
  mission->pedal = 1;
  // The offer is due between 1.7 and 1.9 s after the wreck, and these two runs close in on that
  // moment.
  RunFor(1.7);
  EXPECT_EQ(offers, 0);
  EXPECT_LT(player->CarVelocity().x, 0.1f) << "the controls are blocked";
  RunFor(0.2);
  EXPECT_EQ(offers, 1);

  playerManager->ReviveDecide(true);
  // A hit straight after the revive must do nothing: health is still full 1.1 s later. The same
  // hit after that time kills, and as the revive is spent it counts as a death without a second
  // offer.
  Wreck();
  RunFor(1.1);
  EXPECT_EQ(player->Health(), player->MaxHealth());
  EXPECT_GT(player->GetPercentFuel(), 98);
  EXPECT_EQ(player->Rockets(), 8);
  EXPECT_EQ(mission->TimeScale(), MANBaseManager::MAXTIMESCALE);
  Wreck();
  EXPECT_EQ(deaths, 1);
}

TEST_F(ReviveTest, AHealthPickUpRescuesTheCarAndKeepsTheRevive) {
  Wreck();
  RunFor(1);
  // Arrives during the slow-down, before the offer is due. It must cancel the offer and bring back
  // normal time.
  mission->Booster(ACTBooster::eTypeBooster::Health, 300, player);
  RunFor(2);
  EXPECT_EQ(offers, 0);
  EXPECT_EQ(mission->TimeScale(), MANBaseManager::MAXTIMESCALE);
  // A rescue by pick-up does not spend the revive, so the next wreck still leads to an offer.
  EXPECT_FALSE(player->playerUseRevive || playerManager->playerUseRevive)
      << "or no failure would count any more";

  Wreck();
  RunFor(2);
  EXPECT_EQ(offers, 1);
  playerManager->ReviveDecide(false);
  EXPECT_EQ(deaths, 1);
}

TEST_F(ReviveTest, TheFinishLineCallsTheOfferOff) {
  Wreck();
  RunFor(1);
  playerManager->OnReviveStopFinish();
  RunFor(2);
  EXPECT_EQ(offers, 0);
  EXPECT_EQ(mission->TimeScale(), MANBaseManager::MAXTIMESCALE);
  // PlayerBooster is static and outlives the mission. The slow-down listens to it for a rescue and
  // has to let go when it ends.
  EXPECT_FALSE(MANBaseManager::PlayerBooster);
}

TEST_F(ReviveTest, LeavingDuringTheSlowDownLeavesNoListenerBehind) {
  Wreck();
  // Destroys the managers in the middle of the slow-down, so their own clean-up has to remove the
  // listener. One left behind would carry over into the next mission.
  mission->node->DestroyNow();
  EXPECT_FALSE(MANBaseManager::PlayerBooster);
}

using FriendTest = ProvingGround;

TEST_F(FriendTest, TheCompanionWaitsHiddenThenKeepsPaceAndTurnsToTheEnemy) {
  StartWith(0, 0);
  const auto car = Place("Cars/Player/Car00", 0, 2.5f);
  const auto companion = car->Get<CONPlayerControlls>();
  enemyManager->AddCompanion(companion);
  playerManager->CreateCompanion(car, 0, 0, 0, 4, 0);
  EXPECT_FALSE(car->IsActive());
  EXPECT_EQ(CONEnemyControllerBase::difficultyByCompanion, 1);
  // Higher than the 195 of the player's car, which lets the companion catch up.
  EXPECT_EQ(companion->MaxSpeed(), 227);

  MANSpawnerManager::SpawnCompanionVehicle({30, 2, 2.5f}, 28);
  mission->pedal = 1;
  RunFor(10);
  EXPECT_NEAR(Ahead(*companion), 0, 4);
  EXPECT_NEAR(companion->CarPosition().z, 2.5, 0.2);
  // The jeep appears 10 units behind, so the companion has to turn its gun round to fire at it.
  const auto jeep = Spawn("Jeep", -10, -2);
  ASSERT_TRUE(RunUntil([&] { return !jeep->node->IsActive(); }, 15));
  EXPECT_TRUE(companion->WatchingBack());

  bool mourned = false;
  playerManager->companionDead += {mission, [&] { mourned = true; }};
  companion->SetDamage(99999, eTypeDamage::Bullet);
  EXPECT_TRUE(mourned);
}

TEST_F(FriendTest, TheSupportCarLeadsDrawsTheFireAndItsDeathFailsTheMission) {
  Prepare(Hills);
  StartWith();
  const auto truck = playerManager->support =
      Place("Cars/Support/Truck", 20, 2.5f)->Get<CONSupportController>();
  // The support car gets the player to follow by hand; AddSupport then makes it known to the enemy
  // manager, so that enemies can aim at it.
  truck->player = player;
  enemyManager->AddSupport(truck);
  mission->pedal = 1;
  RunFor(20);
  EXPECT_NEAR(Ahead(*truck), 5, 6);
  Spawn("Truck", 25, 5, 4);
  RunFor(10);
  EXPECT_LT(truck->Health(), truck->MaxHealth());
  truck->SetDamage(99999, eTypeDamage::Bullet);
  // Exactly one outcome is expected, so nothing else may have ended the mission during the 30 s
  // before.
  EXPECT_THAT(mission->outcomes, testing::ElementsAre(MANTaskManager::eTypeOver::Support));
}

TEST_F(FriendTest, AStolenCarTakesOverPedalsTargetsAndEvents) {
  StartWith();
  int deaths = 0;
  playerManager->playerDead += {mission, [&] { ++deaths; }};
  const auto enemy = Spawn("Turret", 40, 4);
  const auto stolen = Place("Cars/Player/Car05", 25, -2)->Get<CONPlayerControlls>();
  // From here on the manager works with the stolen car, while the fixture's player still refers to
  // the old one. That is why the old car must stay at x = 10 with the pedal down, and why its
  // death no longer counts.
  playerManager->ChangePlayer(stolen);
  mission->pedal = 1;
  EXPECT_TRUE(RunUntil([&] { return !enemy->node->IsActive(); }, 5));
  EXPECT_NEAR(player->CarPosition().x, 10, 0.1);
  player->Dead(eTypeDamage::None);
  EXPECT_EQ(deaths, 0);
  stolen->Dead(eTypeDamage::None);
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace karvoss
