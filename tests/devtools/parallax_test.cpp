/*
 * Creates parallax systems on an orthographic camera and checks the choice of the location, a
 * location without decor and the way the pieces move. A system loads its decor when it starts in a
 * following frame and not in Create, so a test can still change the location after creating it.
 * Later steps move the camera or a piece and run one frame before they read positions.
 */
#include "devtools/parallax/parallax_system.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Norvane::ParallaxSystem::ParallaxSystem;

class ParallaxTest : public SceneTest {
 protected:
  Ref<ParallaxSystem> Create(int location) {
    return ParallaxSystem::Create(camera, location)->Get<ParallaxSystem>();
  }

  // The near plane lies 20 behind the camera, so pieces at the camera's own depth can be seen.
  Ref<Camera> camera = Build(R"({"tag": "MainCamera", "Camera": {"orthographic": true, "orthographicSize": 5,
                                                                  "nearClip": -20}})")
                           ->Get<Camera>();
};

TEST_F(ParallaxTest, ALocationOutsideTheRangeIsTheFirst) {
  for (const int location : {0, 6, -1, 1}) EXPECT_EQ(Create(location)->location, 1) << location;
  EXPECT_EQ(Create(5)->location, 5);
}

// Every location ships a decor, so this one is given a number beyond them before it starts.
TEST_F(ParallaxTest, WithoutItsDecorALocationShowsNothing) {
  const Ref<ParallaxSystem> parallax = Create(4);
  parallax->location = ParallaxSystem::kLastLocation + 1;
  camera->node->SetPosition({3, 0, 0});
  // With the camera moved and two frames run, the missing decor has to be harmless in the updates
  // too, not only at the start.
  RunFrames(2);
  EXPECT_TRUE(parallax->LocationComponent.empty());
  EXPECT_EQ(parallax->node->ChildCount(), 0);
}

TEST_F(ParallaxTest, PiecesScrollAtTheirRateAndLeapFrog) {
  // Written before the system is created, so that this decor is found for location 2. The second
  // name is left empty, yet after the start the part holds two pieces.
  WriteContent(ParallaxSystem::DecorPath(2) + ".template.json", R"({
    "ParallaxInformation": {"LocationComponent": [{"Decor": ["Hills", ""], "DecorSpeed": [0.5, 0],
                                                   "CameraHeight": 0, "DecorYOffestMin": -10, "DecorYOffestMax": 10}]},
    "children": [{"name": "Hills", "SpriteRenderer": {"sprite": "Kit/Pictures/Fill", "size": [20, 4]}}]})");
  const Ref<ParallaxSystem> parallax = Create(2);
  RunFrames(1);
  ParallaxSystem::DecorPart& hills = parallax->LocationComponent.at(0);
  // The piece is 20 wide and centred on 0, so its edges are at -10 and 10; the partner at 20 joins
  // it without a gap.
  EXPECT_EQ(std::pair(hills.distanceLeft, hills.distanceRight), std::pair(-10.f, 10.f));
  const Ref<Node> first = hills.Decor.at(0);
  const Ref<Node> second = hills.Decor.at(1);
  EXPECT_NEAR(second->Position().x, 20, 0.01);

  camera->node->SetPosition({4, 0, 0});
  RunFrames(1);
  // The camera went 4 to the right, and a DecorSpeed of 0.5 makes that 2.
  EXPECT_NEAR(first->Position().x, 2, 0.01) << "half the camera's way in the world";

  // Wholly left of the view, even with the camera standing, the piece goes to the right of its partner.
  first->SetPosition({-40, 0, 0});
  // At -40 the piece covers -50 to -30, far left of a camera at 4. One frame has to move it a full
  // width of 20 beyond its partner.
  RunFrames(1);
  EXPECT_NEAR(first->Position().x, second->Position().x + 20, 0.01);
}

}  // namespace
}  // namespace karvoss
