/*
 * Drives player cars on the simulated road and checks speed, lane keeping, nitro, fuel and
 * suspension against numbers, then checks the engine and the barrel on bare nodes without a road.
 * The driving tests call StartWith, which builds the road if Prepare has not, and then set
 * mission->pedal, which the mission passes to the player manager on each frame. Time advances only
 * through RunFor, RunFrames and RunUntil, so a change to the pedal or lane shows its effect after
 * one of these.
 */
#include "core/helpers/helpers.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car2d/barrel.h"
#include "vehicles/proving_ground.h"

namespace karvoss {
namespace {

using DrivingTest = ProvingGround;

class EveryCar : public ProvingGround, public testing::WithParamInterface<int> {};
// Range excludes its end, so the cars are 0 to 12.
INSTANTIATE_TEST_SUITE_P(Player, EveryCar, testing::Range(0, 13));

TEST_P(EveryCar, DrivesHillsLanesAndJumpsAndArrivesUpright) {
  Prepare(Hills);
  StartWith(GetParam());
  // Odd cars get 4 for the fifth argument and even cars 0, so both values are driven over the
  // hills.
  playerManager->SetUpgradeToCar(player, GetParam(), 0, 0, 4 * (GetParam() % 2), 0);
  mission->pedal = 1;
  float leastUp = 1, airborne = 0;
  const bool arrived = RunUntil(
      [&] {
        const float x = player->CarPosition().x;
        // The wanted lane changes every 55 units and cycles through -2, 0.5 and 3: x = 60 gives 1
        // * 2.5 - 2 = 0.5. The last change before the finish is at x = 550, which leaves 50 units
        // to settle before the final lane check.
        player->SetDirection(static_cast<float>(TruncateToInt(x / 55) % 3) * 2.5f - 2);
        if (x > 320 && x < 321) playerManager->SetPlayerNitro();
        // The y of the up axis is the cosine of the tilt, so the limit of 0.6 below allows about
        // 53 degrees at the worst moment.
        leastUp = std::min(leastUp, player->node->Up().y);
        if (!player->Vehicle()->OnGround()) airborne += kFrame;
        return x > 600;
      },
      90);
  EXPECT_TRUE(arrived) << "stuck at " << player->CarPosition().x;
  EXPECT_GT(airborne, 2);
  EXPECT_GT(leastUp, 0.6f);
  EXPECT_NEAR(player->CarPosition().z, player->Direction(), 0.3);
}

TEST_F(DrivingTest, SquatsChangesLaneWithoutWeavingAndCoastsToAStop) {
  StartWith();
  mission->pedal = 1;
  RunFor(0.4);
  // The node's forward axis points towards the tail, hence the minus sign.
  EXPECT_GT(-player->node->Forward().y, 0.03f) << "the nose rises";
  RunFor(2);
  // The limit of 195 is in wheel turns per minute. With a wheel radius of 0.4 that gives 195 * 2 *
  // pi * 0.4 / 60, about 8.17 units per second.
  EXPECT_NEAR(player->CarVelocity().x, 195 * 2 * kPi * 0.4 / 60, 1);

  player->SetDirection(3);
  float furthest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames(1);
    // Compares with the furthest point so far, not with the last frame, so a slow swing back adds
    // up and fails once it exceeds 0.05. The check after the loop also bounds the overshoot, at
    // 3.2.
    EXPECT_GT(player->CarPosition().z, furthest - 0.05f);
    furthest = std::max(furthest, player->CarPosition().z);
  }
  EXPECT_NEAR(furthest, 3, 0.2);

  mission->pedal = 0;
  EXPECT_TRUE(RunUntil([&] { return player->CarVelocity().x < 0.5f; }, 15));
}

// The player cannot steer: a car that something holds still out of its lane, with the gas on, such as a block
// across the far lane, must find its own way back to its lane.
TEST_F(DrivingTest, ACarHeldStillOutOfItsLaneWorksItsWayBackToIt) {
  StartWith();
  // The block spans x 103 to 105 and z 4.5 to 8.5, so it stands right in front of the car placed
  // at z = 5.5. The car's own lane is still 0.
  Build(R"({"position": [104, 1.5, 6.5], "BoxCollider": {"size": [2, 3, 4]}})");
  Helpers::SetOnGround(player->node, {100, 2, 5.5f});
  mission->pedal = 1;
  RunFor(8);
  EXPECT_GT(player->CarPosition().x, 130);
  EXPECT_NEAR(player->CarPosition().z, 0, 0.5);
}

TEST_F(DrivingTest, NitroBurnsOnceUpToTheSpeedCap) {
  StartWith();
  std::vector<bool> heard;
  mission->pedal = 1;
  player->Vehicle()->OnNitroUse += {mission, [&](bool on) { heard.push_back(on); }};
  playerManager->SetPlayerNitro();
  // The second call comes while the first burn is running and must not start another one: the
  // listener hears a single true and a single false.
  playerManager->SetPlayerNitro();
  RunFor(2);
  EXPECT_EQ(player->MaxSpeed(), 390);
  // Nitro doubles the limit to 390 turns per minute, which would be about 16.3 units per second,
  // but the car is expected to stop gaining at MAXVEL.
  EXPECT_NEAR(player->CarVelocity().x, CONVehicleController::MAXVEL, 0.5);
  RunFor(1);
  EXPECT_EQ(player->MaxSpeed(), 195);
  EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(DrivingTest, FuelBurnsByPedalBoosterFirstAndTheEmptyTankIsReportedOnceAtRest) {
  StartWith();
  EXPECT_EQ(player->startCapacity, 44) << "doubled until the first win";
  for (const auto [pedal, perSecond] : {std::pair{1, 0.2f}, {-1, 0.066f}, {0, 0.f}}) {
    mission->pedal = pedal;
    // Half a second passes before the reading, so that the change of pedal is not part of the
    // measured two seconds.
    RunFor(0.5);
    const float before = player->benzineCapacity;
    RunFor(2);
    EXPECT_NEAR(before - player->benzineCapacity, 2 * perSecond, 0.005) << pedal;
  }

  int reports = 0;
  playerManager->playerFuelEnd += {mission, [&] { ++reports; }};
  // At 0.2 per second the booster's 0.5 lasts 2.5 s and the tank's 0.1 another 0.5 s. After 2 s
  // the tank is therefore untouched, and after 3.5 s both are used up while the car still rolls.
  player->benzineCapacity = 0.1f;
  player->boosterFuel = 0.5f;
  mission->pedal = 1;
  RunFor(2);
  EXPECT_EQ(player->benzineCapacity, 0.1f);
  RunFor(1.5);
  // An empty tank is expected to read 1, not 0.
  EXPECT_EQ(player->GetPercentFuel(), 1);
  EXPECT_EQ(reports, 0) << "still rolling";
  RunFor(8);
  EXPECT_EQ(reports, 1);
}

TEST_F(DrivingTest, AShowpieceOnlySinksOntoItsSpringsWhileItsStandSlidesAndTurns) {
  Prepare();
  const auto stand = Node::Create("Stand");
  const auto car = Place("Cars/Player/Car00", 0);
  car->SetParent(stand);
  // With the controls off, the car has to follow its parent instead of driving. The stand moves 9
  // units and turns 90 degrees in the loop, yet the car's local place and yaw must stay as they
  // were.
  car->Get<CONPlayerControlls>()->SetEnable(false);
  for (float frame = 1; frame <= 180; ++frame) {
    stand->SetPosition({frame / 20, 0, 0});
    stand->SetEuler({0, frame / 2, 0});
    RunFrames(1);
  }
  EXPECT_LT(Distance(car->LocalPosition(), {0, 0.78f, 0}), 0.03f);
  EXPECT_NEAR(car->LocalEuler().y, 270, 0.1);
}

// Driving forward means negative wheel speed and negative torque here, so the signs of rpm and
// torque in the table are opposite to those of the direction when the car moves the way it is
// driven.
TEST_F(DrivingTest, TheEngineFadesItsTorqueTowardsEachLimit) {
  const auto engine = Node::Create("Car")->Add<Norvane::Car2D::Modules::Engine>();
  engine->Move(1);
  std::tie(engine->MaxSpeed, engine->Torque, engine->CoofBack) = std::tuple(100, 30, 0.5f);
  std::tie(engine->NOSMaxSpeed, engine->NOSTorue) = std::pair(200, 50);
  engine->OnPhysicsStep();
  // Move was called before Init and SetModuleEnabled, so the throttle gives no torque yet,
  // although the limits are set.
  EXPECT_EQ(engine->TorqueAt(0), 0) << "it was not ready for the throttle";

  engine->Init(std::vector<Ref<WheelCollider>>{});
  engine->SetModuleEnabled(true);
  // The torque is the smaller of Torque and the distance left to the limit. Forward at -80 leaves
  // 100 - 80 = 20, while at -101 nothing is left. Backwards the limit is 100 * 0.5 = 50, so 40
  // leaves 10 and 60 gives 0. Rolling forward at -150 with reverse engaged gives the full 30.
  const std::array<float, 3> cases[] = {{1, 0, -30}, {1, -80, -20}, {1, -101, 0},
                                        {-1, 60, 0}, {-1, 40, 10},  {-1, -150, 30}};
  for (const auto [direction, rpm, torque] : cases) {
    engine->Move(direction);
    EXPECT_EQ(engine->TorqueAt(rpm), torque) << direction << " at " << rpm;
  }
  engine->Move(1);
  // The boost lasts for one physics step: -120 is past the normal limit of 100, so the torque
  // falls back to 0 after the step unless NOS is called again.
  engine->NOS(0.5f);
  EXPECT_EQ(engine->TorqueAt(-120), -30);
  engine->OnPhysicsStep();
  EXPECT_EQ(engine->TorqueAt(-120), 0);
}

TEST_F(DrivingTest, ABarrelDrainsAndRefillsWithinItsCapacity) {
  const auto barrel = Node::Create("Car")->Add<Norvane::Car2D::Barrel>();
  float share = -1;
  barrel->OnValueChange = {barrel, [&](float reported) { share = reported; }};
  barrel->SetMaxValue(10);
  // The float overload takes out an amount once, while Use(true) further down switches on a
  // continuous drain. The literal's type picks the overload.
  barrel->Use(1.f);
  barrel->Increase(20.f);
  // The listener gets a share of the capacity, and refilling by 20 stops at the maximum of 10.
  EXPECT_EQ(share, 1);
  std::tie(barrel->UsageValue, barrel->Restore, barrel->RestoreTime) = std::tuple(10, true, 5);
  barrel->Use(true);
  RunFor(2);
  // Draining 10 per second empties the barrel after 1 s. It then refills in 5 s, at 2 per second,
  // so one further second brings it to 2.
  EXPECT_NEAR(barrel->Value(), 2, 0.1);
}

}  // namespace
}  // namespace karvoss
