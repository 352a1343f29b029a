/*
 * Checks where the camera comes to rest behind a target as the screen's shape, the distance and
 * the view change, and that shakes and jolts die away. Settled runs two seconds of frames, so the
 * smoothing is over before a position is compared.
 */
#include "platform/render/screen.h"
#include "support/scene_test.h"
#include "vehicles/camera/camera_controller.h"

namespace karvoss {
namespace {

class CameraTest : public SceneTest {
 protected:
  CameraTest() {
    RunFrames(1);
    camera->SetTarget(car);
  }
  Vec3 Settled() {
    RunFor(2);
    return camera->node->Position();
  }

  Ref<Node> car = Node::Create("Car");
  Ref<CONCameraController> camera = Build(R"({"tag": "MainCamera", "position": [3, 0, -11], "Camera": {},
                                              "CONCameraController": {"timeSmooth": 0.1}})")
                                        ->Get<CONCameraController>();
};

TEST_F(CameraTest, KeepsItsPlaceOnANewTargetAndNeverStandsTooFarBack) {
  // The car stands at the origin, so x and z are the camera's starting offsets, kept as they were;
  // only its height moves, from 0 to 2.5.
  EXPECT_LT(Distance(Settled(), {3, 2.5f, -11}), 0.01f);
  Screen::SetSize(1024, 768);
  // The narrower 4:3 screen pushes the camera back to -13.78.
  EXPECT_NEAR(Settled().z, -11 - 2.78, 0.01);
  Screen::SetSize(1280, 720);
  camera->SetNewDistance(-20, 0.5f);
  // It was asked for -20 but stops at -15.
  EXPECT_NEAR(Settled().z, -15, 0.01);

  camera->SetHoldDistance(true);
  // While the distance is held this request changes nothing, yet the perspective call further down
  // still moves the camera.
  camera->SetNewDistance(0, 0.5f);
  EXPECT_NEAR(Settled().z, -15, 0.01);
  camera->CameraPerspectiveField(2, 0, 5);
  EXPECT_NEAR(Settled().z, -8, 0.01);
  EXPECT_EQ(camera->addFieldOfview, 10);
}

TEST_F(CameraTest, ShakesAddUpAndJoltsReturn) {
  const Vec3 rest = Settled();
  camera->SetCameraShake(0.3f, 3, 4);
  camera->SetCameraShake(0.3f, 2, 4);
  // 3 and 2 would make 5, but the sum stops at 4, the last argument of both calls.
  EXPECT_EQ(camera->ShakeMagnitude(), 4);
  Settled();
  EXPECT_EQ(camera->ShakeMagnitude(), 0);

  camera->SetShakeDist({0, 2, 0}, 9);
  // The larger downward jolt does not win over the first: ten frames later the camera is still
  // well above its rest.
  camera->SetShakeDist({0, -9, 0}, 9);
  RunFor(0.17);
  EXPECT_GT(camera->node->Position().y, rest.y + 0.5f);
  EXPECT_LT(Distance(Settled(), rest), 0.01f);
}

}  // namespace
}  // namespace karvoss
