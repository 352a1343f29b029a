/*
 * Drives a cart on four wheel colliders and compares its motion with simple mechanics. BuildCart
 * fills cart and wheels, SetTorques writes the wheels' fields, which hold until they are set
 * again, and the steps that follow turn them into motion.
 */
#include "physics_fixture.h"
#include "platform/physics/wheel_collider.h"

namespace karvoss {
namespace {

class WheelTest : public PhysicsTest {
 protected:
  // Its wheels roll along the world's x.
  void BuildCart(float height = 1) {
    // The json delimiter is needed because the formulas contain a bracket followed by a quote,
    // which would end a plain raw string. Turned by 90 degrees, the cart faces +x and has -z on
    // its right.
    cart = BuildBody(R"json({"rotation": [0, 90, 0], "BoxCollider": {"size": [1.6, 0.8, 3.2]},
      "RigidBody": {"mass": 40, "inertia": [14, 10.7, 8], "centreOfMass": [0, -0.4, 0]},
      "children": [{"repeat": [{"x": -1, "z": -1}, {"x": 1, "z": -1}, {"x": -1, "z": 1}, {"x": 1, "z": 1}],
                    "position": ["$(x * 0.75)", -0.15, "$(z * 1.1)"], "WheelCollider": {}}]})json");
    cart->SetPosition({0, height, 0});
    wheels = cart->node->GetAllInChildren<WheelCollider>();
  }
  void SetTorques(float motor, float brake) {
    for (const auto& wheel : wheels)
      std::tie(wheel->motorTorque, wheel->brakeTorque) = std::pair(motor, brake);
  }

  Ref<RigidBody> cart;
  std::vector<Ref<WheelCollider>> wheels;
};

TEST_F(WheelTest, CarriesDrivesAndBrakes) {
  BuildGround();
  BuildCart();
  RunFor(2);
  EXPECT_NEAR(wheels[0]->GroundHit()->load, 40 * 9.81f / 4, 1);
  EXPECT_NEAR(wheels[0]->HubPosition().y, 0.4f, 0.01);

  SetTorques(36, 0);
  RunFor(1.6);
  // The wheels push with 4 * 36 / 0.4 = 360 on a mass of 40, which is 9 a second. The body alone
  // would reach 14.4 in 1.6 seconds, above the 12 expected.
  EXPECT_NEAR(cart->Velocity().x, 12, 1);
  SetTorques(0, 0);
  RunFor(0.5);
  EXPECT_NEAR(wheels[0]->Rpm() * 2 * kPi * 0.4f / 60, cart->Velocity().x, 0.05);
  SetTorques(0, 500);
  RunFor(2.5);
  EXPECT_NEAR(Length(cart->Velocity()), 0, 0.01);
}

TEST_F(WheelTest, SpinsInTheAir) {
  BuildCart();
  SetTorques(-12, 0);
  RunSteps(10);
  EXPECT_FALSE(wheels[0]->IsGrounded());
  EXPECT_NEAR(wheels[0]->Rpm(), -10 * 60 / (2 * kPi), 0.1);
}

TEST_F(WheelTest, ABrakedCartStandsStillOnASlope) {
  BuildGround([](float x) { return x * 0.3f; });
  BuildCart(1.4f);
  SetTorques(0, 500);
  RunFor(3);
  const Vec3 parked = cart->Position();
  RunFor(10);
  EXPECT_LT(Distance(cart->Position(), parked), 0.05f);
}

TEST_F(WheelTest, SideGripFollowsStiffnessAndStaysStable) {
  BuildGround();
  for (const auto [stiffness, driftLeft] : {std::pair{0.f, 2.f}, {1, 0}, {50, 0}}) {
    BuildCart(0.78f);
    for (const auto& wheel : wheels) wheel->sidewaysFriction.stiffness = stiffness;
    cart->SetVelocity({8, 0, 2});
    RunFor(2);
    // The 2 along z points to the cart's left, hence the minus. Without stiffness nothing takes it
    // away.
    EXPECT_NEAR(Dot(cart->Velocity(), cart->node->Right()), -driftLeft, 0.05) << stiffness;
    EXPECT_LT(Length(cart->AngularVelocity()), 0.05f) << stiffness;
    cart->node->DestroyNow();
  }
}

}  // namespace
}  // namespace karvoss
