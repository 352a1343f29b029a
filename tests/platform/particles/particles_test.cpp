/*
 * Runs particle systems and trails in a test scene and checks how many particles live and where
 * they are. Tests build a node from JSON, let game time pass, then read ParticleCount or
 * WorldBounds. Emission, pausing, reuse of a hidden node and the use of random numbers are
 * covered.
 */
#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Particles = SceneTest;

TEST_F(Particles, SwitchingEmissionOffLeavesTheLivingOnes) {
  const auto system = Build(R"({"ParticleSystem": {"rate": 20, "lifetime": 2}})")->Get<ParticleSystem>();
  RunFor(1);
  EXPECT_NEAR(system->ParticleCount(), 20, 1);
  system->emission = false;
  // After 1.5 seconds the oldest particle is still within its lifetime of 2. The run after that
  // reaches 3.5 seconds, past the end of the last ones, born at 1.
  RunFor(0.5);
  EXPECT_NEAR(system->ParticleCount(), 20, 1);
  RunFor(2);
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(Particles, APooledBurstFiresOnceWhereItWasPutAfterShowing) {
  const Ref<Node> node =
      Build(R"({"ParticleSystem": {"loop": false, "rate": 0, "burst": 7, "duration": 0.1}})");
  const auto system = node->Get<ParticleSystem>();
  for (float x : {100.f, 200.f}) {
    // Showing comes before moving, as with a pooled node, so the burst must wait for the new
    // position. A count of 7 in the second round also shows that none remain from the first.
    node->SetActive(true);
    node->SetPosition({x, 0, 0});
    RunFor(0.5);
    EXPECT_EQ(system->ParticleCount(), 7);
    EXPECT_NEAR(system->WorldBounds().Centre().x, x, 1);
    node->SetActive(false);
  }
}

TEST_F(Particles, PauseReachesChildrenAndSimulateRunsAtTimeScaleZero) {
  const Ref<Node> node =
      Build(R"({"ParticleSystem": {}, "children": [{"ParticleSystem": {"lifetime": 9}}]})");
  const auto parent = node->Get<ParticleSystem>(), child = node->Child(0)->Get<ParticleSystem>();
  parent->Pause();
  RunFor(1);
  EXPECT_EQ(child->ParticleCount(), 0);

  parent->Play();
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(child->ParticleCount(), 0);
  // Simulate on the parent advances the child too, without game time. The child's lifetime of 9
  // keeps everything emitted in 0.55 seconds alive to be counted.
  parent->Simulate(0.55f);
  EXPECT_EQ(child->ParticleCount(), 5);
}

TEST_F(Particles, TheyLeaveTheGamesChanceAlone) {
  Random::Seed(1);
  const float expected = Random::Value();
  Random::Seed(1);
  // Prewarming must not draw from the shared generator, or the value after the same seed would
  // differ.
  Build(R"({"ParticleSystem": {"prewarm": true}})");
  RunFrames(5);
  EXPECT_EQ(Random::Value(), expected);
}

TEST_F(Particles, ATrailIsAsLongAsItsTime) {
  // Zero width keeps the bounds to the path itself. At one unit per frame, half a second covers 30
  // frames and so 30 units.
  const auto trail = Build(R"({"TrailRenderer": {"time": 0.5, "width": 0}})")->Get<TrailRenderer>();
  for (int frame = 0; frame < 60; ++frame) {
    trail->node->SetPosition({frame, 0, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(trail->WorldBounds().Size().x, 30, 1);
  trail->Clear();
  EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace karvoss
