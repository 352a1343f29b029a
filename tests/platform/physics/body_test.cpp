/*
 * Checks rigid bodies, their contacts and their joints against results worked out from mass,
 * gravity and step length. Bodies are built from JSON, pushed or moved, then advanced by fixed
 * steps with RunSteps, by frames with RunFrames or by time with RunFor. Expected values rest on a
 * step of 0.02 seconds and a gravity of 9.81, so changing either means working them out again.
 */
#include "physics_fixture.h"
#include "platform/physics/joints.h"

namespace karvoss {
namespace {

using BodyTest = PhysicsTest;
// With no gravity and no angular drag, speed and spin come from the test's own pushes alone. Mass
// 2 and inertia 4 differ so that mixing them up would show.
constexpr const char* kFloating =
    R"({"RigidBody": {"mass": 2, "useGravity": false, "angularDrag": 0, "inertia": 4},
                                      "BoxCollider": {}})";

TEST_F(BodyTest, ForceModesAndTheCapOnTurning) {
  // Each pair is speed, then spin. A force of 5 gives 5 / 2 * 0.02 = 0.05 and its torque 5 / 4 *
  // 0.02 = 0.025; an impulse leaves out the step, an acceleration leaves out the mass, and a
  // velocity change leaves out both.
  const std::pair<ForceMode, Vec2> speedAndSpin[] = {{ForceMode::Force, {0.05f, 0.025f}},
                                                     {ForceMode::Acceleration, {0.1f, 0.1f}},
                                                     {ForceMode::Impulse, {2.5f, 1.25f}},
                                                     {ForceMode::VelocityChange, {5, 5}}};
  for (const auto& [mode, expected] : speedAndSpin) {
    const auto body = BuildBody(kFloating);
    body->AddForce({5, 0, 0}, mode);
    body->AddTorque({0, 5, 0}, mode);
    // Three steps show that a force acts in one step and is then used up; otherwise its speed
    // would be 0.15.
    RunSteps(3);
    EXPECT_NEAR(body->Velocity().x, expected.x, 1e-4) << EnumName(mode);
    EXPECT_NEAR(body->AngularVelocity().y, expected.y, 1e-4) << EnumName(mode);
    // An impulse so far from the centre would spin the body at over 1000 radians per second, so
    // the result shows the cap of 7.
    body->AddForceAtPoint({0, 5, 0}, {900, 0, 0}, ForceMode::Impulse);
    RunSteps(1);
    EXPECT_NEAR(Length(body->AngularVelocity()), 7, 1e-3);
    // Removed at once, so the next body does not start inside this one.
    body->node->DestroyNow();
  }
}

TEST_F(BodyTest, AnExplosionFadesWithDistanceAndLifts) {
  const auto body = BuildBody(kFloating);
  body->AddExplosionImpulse(100, {-5, 0, 0}, 4, 1);
  EXPECT_EQ(body->Velocity(), Vec3{});
  // At distance 1 of radius 4 three quarters of the 100 remain, and 75 over mass 2 gives 37.5.
  // Lowering the origin by the lift of 1 makes the push diagonal, so x and y are equal.
  body->AddExplosionImpulse(100, {-1, 0, 0}, 4, 1);
  EXPECT_NEAR(Length(body->Velocity()), 37.5f, 1e-3);
  EXPECT_NEAR(body->Velocity().x, body->Velocity().y, 1e-3);
}

TEST_F(BodyTest, NodeWritesTeleportParentsCarryAndShowingAnewStops) {
  const auto shelf = Node::Create("Shelf");
  const auto body = BuildBody(R"({"RigidBody": {"constraints": 122}, "BoxCollider": {}})", shelf);
  body->AddForce({3, 0, 3}, ForceMode::Impulse);
  for (int frame = 1; frame <= 60; ++frame) {
    shelf->SetPosition({0.1f * static_cast<float>(frame), 0, 0});
    RunFrames(1);
  }
  // The shelf has moved 6 units and carried the body along, so its local x is still 0. Falling
  // goes on meanwhile, half of 9.81 after one second.
  EXPECT_NEAR(body->node->LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(body->Position().y, -4.9f, 0.2);

  // A write to the node reaches the body at once, before any step runs.
  body->node->SetPosition({1, 2, 3});
  EXPECT_LT(Distance(body->Position(), {1, 2, 3}), 1e-5);
  body->node->SetActive(false);
  body->node->SetActive(true);
  EXPECT_EQ(body->Velocity(), Vec3{});
}

TEST_F(BodyTest, SlowMotionMovesTheNodeInEveryFrame) {
  const auto body = BuildBody(kFloating);
  body->SetVelocity({10, 0, 0});
  RunSteps(2);
  Time::SetScale(0.05f);
  for (int frame = 0; frame < 60; ++frame) {
    const float before = body->node->Position().x;
    RunFrames(1);
    // At this scale a step is due only about every 24 frames, so the node has to be moved between
    // steps as well.
    EXPECT_NEAR(body->node->Position().x - before, 10 * 0.05 * kFrame, 1e-4);
  }
}

TEST_F(BodyTest, SleepsInTheAirAndWakesWhenItsSupportGoes) {
  const auto support = Build(R"({"BoxCollider": {}})");
  const auto crate = BuildBody(R"({"position": [0, 3, 0], "RigidBody": {}, "BoxCollider": {}})");
  crate->Sleep();
  RunFor(1);
  EXPECT_EQ(crate->Position().y, 3);
  crate->WakeUp();
  ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
  // The crate rests with its centre at 1: half a unit for the support's upper half and half for
  // its own.
  EXPECT_NEAR(crate->Position().y, 1, 0.05);
  support->SetActive(false);
  RunFor(1);
  EXPECT_LT(crate->Position().y, -2);
}

TEST_F(BodyTest, TheGroundNeitherTripsASlidingBoxNorLetsAPebbleOrAStickThrough) {
  BuildGround();
  const auto box = BuildBody(R"({"position": [0, 0.4, 0], "RigidBody": {},
                                 "BoxCollider": {"size": [3, 0.8, 1.6], "friction": 0.1}})");
  const auto pebble =
      BuildBody(R"({"position": [-9, 5.13, 0], "RigidBody": {}, "BoxCollider": {"size": 0.1}})");
  // Its shape stands on the node, so it is stopped by where the shape is, not the node.
  const auto stick = BuildBody(R"({"position": [-20, 5.13, 0], "RigidBody": {},
                                   "BoxCollider": {"size": [0.1, 1, 0.1], "centre": [0, 0.5, 0]}})");
  box->SetVelocity({15, 0, 0});
  pebble->SetVelocity({0, -25, 0});
  stick->SetVelocity({0, -40, 0});
  for (int step = 0; step < 150; ++step) {
    RunSteps(1);
    // The box rests at 0.4, so this bound catches a hop of more than 0.05 while it slides over the
    // ground.
    ASSERT_LT(box->Position().y, 0.45f);
    ASSERT_GT(stick->Position().y, -0.05f) << step;
  }
  // The 150 steps are 3 seconds, in which friction of 0.1 takes off 0.981 per second.
  EXPECT_NEAR(box->Velocity().x, 15 - 0.981f * 3, 0.3);
  EXPECT_GT(pebble->Position().y, 0);
  EXPECT_NEAR(stick->Position().y, 0, 0.02);
}

TEST_F(BodyTest, ASlowBoxSlidesOverTheEdgeOfACliff) {
  BuildGround([](float x) { return x > 3 ? -5.f : 0.f; });
  const auto box = BuildBody(R"({"position": [0, 0.4, 0], "RigidBody": {},
                                 "BoxCollider": {"size": [3, 0.8, 1.6], "friction": 0}})");
  box->SetVelocity({2, 0, 0});
  RunFor(4);
  // Without friction 2 units per second would cover 8 in this time, so a box caught at the edge
  // near 3 falls short.
  EXPECT_GT(box->Position().x, 4);
}

TEST_F(BodyTest, PartsKeepTheirLayersWhichMayChange) {
  Build(R"({"layer": "Obs", "position": [0, -0.5, 0], "BoxCollider": {"size": [9, 1, 9]}})");
  const auto body = BuildBody(R"({"position": [0, 3, 0], "RigidBody": {}, "BoxCollider": {},
    "children": [{"layer": "Debris", "position": [0, -1, 0], "BoxCollider": {}}]})");
  RunFor(2);
  // The body rests on its own box. The Debris part hangs a unit lower, inside the floor, and must
  // not hold it up.
  EXPECT_NEAR(body->Position().y, 0.5f, 0.05);
  body->node->SetLayer(Layers::Get("NonCollision"));
  RunFor(1);
  EXPECT_LT(body->Position().y, -2);
}

TEST_F(BodyTest, AKinematicBodyPushesUntilItIsReleased) {
  const auto arm = BuildBody(R"({"RigidBody": {"isKinematic": true}, "BoxCollider": {"size": [6, 0.4, 1]}})");
  const auto ball =
      BuildBody(R"({"position": [2, 1, 0], "RigidBody": {"useGravity": false}, "SphereCollider": {}})");
  for (int step = 0; step < 20; ++step) {
    // Each step adds 2 degrees to the rotation reached so far, 40 after twenty steps. Moving this
    // way, instead of setting the node, gives the ball its speed.
    arm->MoveRotation(arm->Rotation() * FromEuler(0, 0, 2));
    RunSteps(1);
  }
  EXPECT_NEAR(ToEuler(arm->Rotation()).z, 40, 0.01);
  EXPECT_GT(ball->Velocity().y, 2);
  EXPECT_EQ(arm->Position(), Vec3{});
  arm->isKinematic = false;
  RunFor(1);
  EXPECT_LT(arm->Position().y, -2);
}

TEST_F(BodyTest, AHingeHoldsAndItsMotorSwitches) {
  const auto wheel = BuildBody(R"({"position": [4, 5, 0], "RigidBody": {"angularDrag": 3}, "BoxCollider": {},
                                   "HingeJoint": {"useMotor": true, "motorSpeed": 90}})");
  RunFor(1);
  // The motor speed is in degrees and the body's spin in radians, so 90 reads as half of pi. The
  // angular drag of 3 must not slow it while the motor runs.
  EXPECT_NEAR(wheel->AngularVelocity().z, kPi / 2, 0.05);
  EXPECT_LT(Distance(wheel->Position(), {4, 5, 0}), 0.02);
  wheel->node->Get<HingeJoint>()->useMotor = false;
  // With the motor off the drag is what stops the wheel; two seconds leave about 1/400 of the
  // spin.
  RunFor(2);
  EXPECT_NEAR(wheel->AngularVelocity().z, 0, 0.05);
}

TEST_F(BodyTest, ASpringSettlesWhereItCarriesTheWeight) {
  const auto bob = BuildBody(R"({"RigidBody": {}, "SphereCollider": {},
                                 "SpringJoint": {"spring": 20, "damper": 5, "maxDistance": 1}})");
  RunFor(5);
  // The spring is slack up to its distance of 1, then stretches until it carries the weight: 9.81
  // / 20 is about 0.49, so the bob hangs near -1.49.
  EXPECT_NEAR(bob->Position().y, -1 - 9.81f / 20, 0.02);
}

}  // namespace
}  // namespace karvoss
