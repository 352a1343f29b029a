/*
 * Pins down the conventions and edge cases of the maths helpers: rotations, scalar conversion and
 * smoothing, curves and random ranges. The tests are independent of each other and compare results
 * with values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "platform/maths/curve.h"
#include "platform/maths/random.h"
#include "platform/maths/rotation.h"

namespace karvoss {
namespace {

constexpr float kClose = 1e-3f;

TEST(Rotation, FollowsTheWorldsHandedness) {
  EXPECT_LT(Distance(FromEuler(0, 270, 0) * kForward, -kRight), kClose);
  EXPECT_LT(Distance(FromEuler(0, 270, 0) * kRight, kForward), kClose);
  EXPECT_LT((FromEuler(30, 0, 0) * kForward).y, 0);
  EXPECT_LT(Angle(LookRotation(kRight), FromEuler(0, 90, 0)), kClose);
}

// Angles come back between 0 and 360, so -38 reads as 322. At a pitch of 90 yaw and roll turn
// about the same axis, and the reading must put it all into the yaw.
TEST(Rotation, AnglesReadBackWithinOneTurn) {
  const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                         {{-10, -38, -5}, {350, 322, 355}},
                                         {{0, 270, 0}, {0, 270, 0}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [written, read] : cases) EXPECT_LT(Distance(ToEuler(FromEuler(written)), read), 0.05f);
}

TEST(Rotation, DegenerateDirectionsAreHarmless) {
  EXPECT_LT(Angle(LookRotation({}), kNoRotation), kClose);
  EXPECT_EQ(AngleAxis(40, {}), kNoRotation);
  // Opposite directions leave the turning axis open, so a plain cross product would be zero. A
  // half turn must still come out, and for right to left it goes about the up axis.
  for (const Vec3 axis : {kRight, kUp, kForward})
    EXPECT_LT(Distance(FromToRotation(axis, -axis) * axis, -axis), kClose);
  EXPECT_GT((FromToRotation(kRight, -kRight) * kUp).y, 0.99f);
}

TEST(Scalar, ConversionsAreDefinedForEveryInput) {
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  // A plain C++ cast of NaN or infinity to int is undefined, so these need fixed answers.
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
  EXPECT_EQ(TruncateToInt(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Scalar, SmoothingSettlesWithoutOvershootAndSurvivesStoppedTime) {
  float value = 0;
  float velocity = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // Odd frames pass a time step of 0, which must not spoil the velocity. The other 100 frames
    // give 3 seconds, fifteen times the smoothing time.
    value = SmoothDamp(value, 5, velocity, 0.2f, frame % 2 ? 0.f : 0.03f);
    ASSERT_LE(value, 5);
  }
  EXPECT_NEAR(value, 5, kClose);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
  // The steep rise to 1 followed by a slow one to 1.1 would tempt a simple smooth curve above its
  // highest key.
  const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [0.1, 1], [1, 1.1], [2, 0]]"));
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
  for (float t = 0; t < 2; t += 0.01f) ASSERT_LE(curve.Evaluate(t), 1.1f + kClose);
  EXPECT_FLOAT_EQ(Curve::FromJson(Json::Parse("[[0, 0], [2, 1]]")).Evaluate(0.5f), 0.25f);
}

TEST(Random, WholeRangesExcludeTheirUpperEnd) {
  RandomStream stream(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its lower bound.
  EXPECT_EQ(stream.Range(4, 4), 4);
}

}  // namespace
}  // namespace karvoss
