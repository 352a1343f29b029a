/*
 * Checks that a culling group reports a sphere when its visibility or distance band changes, and
 * is silent otherwise. The group is given the address of spheres, so a test edits the vector in
 * place and runs a frame, after which events holds the changes.
 */
#include "platform/render/culling_group.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class CullingGroupTest : public SceneTest {
 protected:
  CullingGroupTest() {
    group.onStateChanged = {this, [this](const CullingGroupEvent& event) { events.push_back(event); }};
    group.SetBoundingSpheres(&spheres);
    // Two limits make three bands: band 0 up to a distance of 0, band 1 up to 5 and band 2 beyond.
    group.SetBoundingDistances({0, 5});
    group.SetDistanceReferencePoint({0, 0, 10});
    group.SetTargetCamera(camera);
  }

  Ref<Camera> camera = Build(R"({"Camera": {}})")->Get<Camera>();
  std::vector<BoundingSphere> spheres{{{0, 0, 10}, 1}, {{0, 0, -30}, 1}};
  CullingGroup group;
  std::vector<CullingGroupEvent> events;
};

TEST_F(CullingGroupTest, OnlyChangesAreReported) {
  RunFrames(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].isVisible);
  EXPECT_EQ(events[0].currentDistance, 0);
  EXPECT_FALSE(events[1].isVisible);
  EXPECT_EQ(events[1].currentDistance, 2) << "beyond the last limit";

  events.clear();
  RunFrames(2);
  EXPECT_TRUE(events.empty());

  spheres[0].position = {0, 0, 14};  // Three units beyond the reference, in view.
  // Its centre is now 4 from the reference, or 3 less the radius, so it goes from band 2 to band 1
  // and comes into view.
  spheres[1].position = {0, 0, 6};
  RunFrames(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(
      std::tuple(events[0].index, events[0].previousDistance, events[0].currentDistance, events[0].isVisible),
      std::tuple(0, 0, 1, true));
  EXPECT_EQ(std::tuple(events[1].index, events[1].wasVisible, events[1].isVisible),
            std::tuple(1, false, true));
  EXPECT_TRUE(group.IsVisible(0));
  EXPECT_EQ(group.GetDistance(1), 1);
}

TEST_F(CullingGroupTest, ADisposedGroupIsNoLongerJudged) {
  group.Dispose();
  RunFrames(1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(group.IsVisible(0));
}

}  // namespace
}  // namespace karvoss
