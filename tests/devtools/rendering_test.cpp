/*
 * Runs two debugging aids in a small built scene: one edits the main camera's culling mask, the
 * other switches on the children of its node one after another. The camera is a member of the
 * fixture, so it stands before a test adds its own nodes. Results are read from the camera's mask
 * and from the children's active flags.
 */
#include "devtools/debug/debug_facade.h"
#include "devtools/rendering/culling_tests.h"
#include "devtools/rendering/stress_tests.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class RenderingTest : public SceneTest {
 protected:
  uint32_t Mask() const { return camera->cullingMask.bits; }

  Ref<Camera> camera = Build(R"({"tag": "MainCamera", "Camera": {}})")->Get<Camera>();
};

TEST_F(RenderingTest, LayerButtonsFlipTheWorkingMaskAlsoWhileAllIsHidden) {
  const Ref<TestCulling> test = Build(R"({"TestCulling": {}})")->Get<TestCulling>();
  RunFrames(1);
  EXPECT_TRUE(Norvane::DebugModule::DebugFacade::isDebug());
  const uint32_t all = Mask();
  test->SetMask("Enemy");
  EXPECT_EQ(Mask(), all & ~LayerMask::Of({"Enemy"}).bits);
  test->SetMask("Enemy");
  EXPECT_EQ(Mask(), all);

  // Hiding everything empties the camera's mask but not the working mask, so the flip of Water
  // below brings all the other layers back while CullAll() still reads true.
  test->SetCullAll(true);
  EXPECT_EQ(Mask(), 0u);
  test->SetMask("Water");
  EXPECT_EQ(Mask(), all & ~LayerMask::Of({"Water"}).bits);
  EXPECT_TRUE(test->CullAll());
  test->SetCullAll(!test->CullAll());
  EXPECT_EQ(Mask(), all & ~LayerMask::Of({"Water"}).bits);
  test->SetMask("Decor");
  EXPECT_EQ(Mask(), all & ~LayerMask::Of({"Water", "Decor"}).bits);
  test->SetMask("Clouds");  // No such layer.
  EXPECT_EQ(Mask(), all & ~LayerMask::Of({"Water", "Decor"}).bits);
}

TEST_F(RenderingTest, ExplosionsGoOffOneByOneInFrontOfTheCamera) {
  const Ref<Node> explosions = Build(
      R"json({"TestExplosions": {}, "children": [{"name": "Boom$(n)", "repeat": 3, "active": false}]})json");
  RunFrames(1);
  EXPECT_TRUE(explosions->Child(0)->IsActive());
  EXPECT_FALSE(explosions->Child(2)->IsActive());
  // The offset is taken from the camera, so the bounds hold wherever the camera stands.
  const Vec3 offset = explosions->Child(0)->Position() - camera->node->Position();
  EXPECT_TRUE(offset.x >= -3 && offset.x <= 2 && offset.z >= 2 && offset.z <= 5)
      << offset.x << " " << offset.z;
  RunFor(0.2);
  EXPECT_TRUE(explosions->Child(2)->IsActive());

  Build(R"({"name": "Empty", "TestExplosions": {}})");
  RunFrames(1);  // Ends at once.
}

}  // namespace
}  // namespace karvoss
