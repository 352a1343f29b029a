/*
 * Steps the zoom, the offset and the follow camera through a small scene with a wide ground, a car
 * without gravity and an orthographic camera. Zoom and Offset are plain objects here: Start gives
 * them the car and the camera, and from then on the tests call ZoomTool or OffsetTool themselves.
 * The car's place and velocity are set before such a call, and the result is read from public
 * fields or from the camera.
 */
#include "devtools/camera_motion/camera_example.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Norvane::CameraMotion::Offset::Offset;
using Norvane::CameraMotion::Zoom::Zoom;

class CameraMotionTest : public SceneTest {
 protected:
  void Move(Vec3 velocity) { car->Get<RigidBody>()->SetVelocity(velocity); }
  void Lift(float height) { car->SetPosition({0, height, 0}); }

  Ref<Camera> camera = Build(R"({"tag": "MainCamera", "position": [0, 0, -20],
                                  "Camera": {"orthographic": true, "orthographicSize": 10}})")
                           ->Get<Camera>();
  // The top of the box lies at y = 0 (centre -1 plus half of the height 2), so the y that Lift
  // sets is also the height above the ground.
  Ref<Node> ground =
      Build(R"({"layer": "Ground", "position": [0, -1, 0], "BoxCollider": {"size": [400, 2, 10]}})");
  // No gravity, so that the velocity stays as set.
  Ref<Node> car = Build(R"({"position": [0, 1, 0], "RigidBody": {"useGravity": false}})");
};

TEST_F(CameraMotionTest, TheZoomWidensAtSpeedAndMostInTheAir) {
  Zoom zoom;
  zoom.Start(car, camera);
  // One Zoom goes through all rows, so each row starts from what the last one left. Speed 11
  // therefore expects the 12 that speed 5 chose: between the thresholds the target stays. At
  // height 30 the speed makes no difference.
  const std::tuple<float, float, float> cases[] = {// Height above the ground, speed, the size eased towards.
                                                   {1, 20, 16},
                                                   {1, 5, 12},
                                                   {1, 11, 12},
                                                   {30, 20, 17},
                                                   {30, 2, 17}};
  for (const auto& [height, speed, size] : cases) {
    Lift(height);
    // The factors form a unit vector (0.36 + 0.64 = 1): speed 20 becomes 12 across and 16 up, and
    // its length is still 20.
    Move({speed * 0.6f, speed * 0.8f, 0});  // The whole speed in the plane counts.
    zoom.ZoomTool();
    EXPECT_EQ(zoom.currentZoom, size) << height << " " << speed;
  }
}

TEST_F(CameraMotionTest, BetweenTheThresholdsTheFirstZoomShrinksTheView) {
  Zoom zoom;
  zoom.Start(car, camera);
  Move({11, 0, 0});
  RunFrames(10);
  zoom.ZoomTool();
  // No earlier row has chosen a target here, so it is still 0 and the view eases from 10 towards
  // that.
  EXPECT_EQ(zoom.currentZoom, 0);
  EXPECT_LT(camera->orthographicSize, 10);
}

TEST_F(CameraMotionTest, TheLookAheadFollowsTheDirectionAndEasesBack) {
  Offset offset;
  offset.Start(car, camera);
  Move({-20, 0, 0});
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    offset.OffsetTool();
  }
  EXPECT_LT(offset.xOffset, -5);
  EXPECT_NEAR(camera->node->Position().x, car->Position().x + offset.xOffset, 0.01);

  // Still moving left, only slower: the offset has to return to 0 although the car has not
  // stopped.
  Move({-5, 0, 0});
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    offset.OffsetTool();
  }
  EXPECT_NEAR(offset.xOffset, 0, 0.01);
}

TEST_F(CameraMotionTest, ACrossedBandKeepsTheCarAtMidHeight) {
  Offset offset;
  offset.MinYDistance = 0.8f;
  offset.MaxYDistance = 0.2f;
  offset.Start(car, camera);
  // Start brings both limits to the middle of the view. With no room left between them, a single
  // step puts the camera at the car's own height of 7.
  EXPECT_EQ(std::pair(offset.MinYDistance, offset.MaxYDistance), std::pair(0.5f, 0.5f));
  car->SetPosition({0, 7, 0});
  offset.OffsetTool();
  EXPECT_NEAR(camera->node->Position().y, 7, 0.01);
}

TEST_F(CameraMotionTest, OnNarrowTerrainTheRightEdgeWins) {
  Build(
      R"({"position": [-2, 0, 0], "CurveGroundNode": {"p1": [1, 0, 0], "p2": [2, 0, 0], "p3": [4, 0, 0]}})");
  const auto follow = camera->node->Add<CameraFollow2D>();
  follow->target = car;
  RunFrames(3);
  // The curve ends at -2 + 4 = 2, and the view's right edge is held there, half a width from its
  // centre.
  EXPECT_NEAR(camera->node->Position().x, 2 - follow->width / 2, 0.01);
  // The half height is the orthographicSize of 10, so a centre at 10 puts the lower edge at y = 0.
  EXPECT_EQ(camera->node->Position().y, 10) << "the view stays above the ground";
  EXPECT_EQ(camera->node->Position().z, -40);
}

}  // namespace
}  // namespace karvoss
