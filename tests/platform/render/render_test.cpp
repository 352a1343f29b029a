// What must hold without a GL context.
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Render = SceneTest;

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-2f; }

TEST_F(Render, CameraConvertsBetweenWorldAndScreen) {
  Screen::SetSize(200, 100);
  const auto camera =
      Build(R"({"position": [0, 1, 0], "rotation": [0, 90, 0], "Camera": {"fieldOfView": 90}})")
          ->Get<Camera>();
  const Vec3 point{10, 6, -10};
  // The camera looks along +x with -z on its right, so the point is 10 ahead, 10 to the right and
  // 5 up. There the view reaches 20 sideways and 10 upwards, giving 100 + 50 and 50 + 25.
  EXPECT_THAT(camera->WorldToScreen(point), IsNear(Vec3{150, 75, 10}));
  EXPECT_THAT(camera->ScreenToWorld({150, 75, 10}), IsNear(point));
  const Ray ray = camera->ScreenPointToRay({150, 75});
  EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point));
  EXPECT_TRUE(camera->Sees({point, point}));
  EXPECT_FALSE(camera->Sees({-point, -point}));

  camera->orthographic = true;
  // The view now reaches 10 sideways and 5 upwards at every depth, so the same point lies in its
  // upper right corner.
  EXPECT_THAT(camera->WorldToViewport(point), IsNear(Vec3{1, 1, 10}));
}

TEST_F(Render, TheMainCameraIsARunningOneWithTheTag) {
  Build(R"({"Camera": {}})");
  const Ref<Node> tagged = Build(R"({"tag": "MainCamera", "Camera": {"depth": -1}})");
  EXPECT_EQ(Camera::Main()->node, tagged);
  // The tagged camera was built second, so it is its lower depth that puts it in front.
  EXPECT_EQ(Camera::All().front()->node, tagged);
  tagged->SetActive(false);
  // The untagged camera still runs but does not stand in for the main one.
  EXPECT_FALSE(Camera::Main());
}

TEST_F(Render, AnOwnMaterialChangesNoOtherRenderer) {
  WriteContent("Red.json", R"({"type": "Material", "color": "#FF0000", "properties": {"_RimPower": 2}})");
  const auto build = [] { return Build(R"({"MeshRenderer": {"material": "Red"}})")->Get<MeshRenderer>(); };
  const auto first = build(), second = build();
  first->OwnMaterial().SetFloat("_RimPower", 5);
  // The clone starts with the 5 and has a material of its own, so the 7 set next does not reach
  // it.
  const auto copy = Instantiate(first->node)->Get<MeshRenderer>();
  first->OwnMaterial().SetFloat("_RimPower", 7);
  EXPECT_EQ(second->material->GetFloat("_RimPower"), 2);
  EXPECT_EQ(copy->material->GetFloat("_RimPower"), 5);

  // This writes to the shared asset, so a renderer built later is black too, while first keeps its
  // own red.
  second->material->color = kBlack;
  EXPECT_EQ(build()->GetColor(), kBlack);
  EXPECT_EQ(first->GetColor(), Color::Parse("#FF0000"));
}

TEST_F(Render, BoundsFollowTheNodeAndTheMeshAtOnce) {
  WriteContent("Wide.svg", R"(<svg width="200" height="100"><rect width="5" height="5"/></svg>)");
  const Ref<Node> node = Build(R"({"position": [10, 0, 0], "scale": 2, "MeshRenderer": {"mesh": {"box": 1}},
                                   "SpriteRenderer": {"sprite": "Wide", "size": [0, 3], "pivot": [0, 0]}})");
  // A width of 0 is worked out from the picture, 3 * 200 / 100 = 6. Doubled by the scale and
  // counted from x = 10, the corner is at 22 and 6.
  EXPECT_THAT(node->Get<SpriteRenderer>()->WorldBounds().max, IsNear(Vec3{22, 6, 0}));

  const auto renderer = node->Get<MeshRenderer>();
  EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3{11, 1, 1}));
  node->SetPosition({});
  EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3{1, 1, 1}));
  // The vertex at 4 is doubled by the node's scale to 8. Bounds remembered from the old mesh would
  // still give 1.
  renderer->mesh->Set({.vertices = {{4, 4, 4}}});
  EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3{8, 8, 8}));
  EXPECT_THROW(renderer->mesh->Set({.vertices = {{0, 0, 0}}, .indices = {0, 0, 1}}), Failure);
}

TEST_F(Render, PicturesCountFromTheBottomLeftAndReportTheirFaults) {
  WriteContent("Corner.svg", R"(<svg width="8" height="8" data-border="1 2 3 4">
                                  <rect y="4" width="4" height="4" fill="#F00"/></svg>)");
  const Asset<Texture> corner("Corner");
  // SVG counts y downwards, so the rectangle at y = 4 fills the lower left quarter, which AlphaAt
  // finds at small values of both.
  EXPECT_EQ(corner->AlphaAt({0.2f, 0.2f}), 1);
  EXPECT_EQ(corner->AlphaAt({0.2f, 0.8f}), 0);
  EXPECT_EQ(corner->SliceBorder().right, 3);
  EXPECT_THAT(corner->Pixels().EncodePng(), testing::StartsWith("\x89PNG"));

  WriteContent("Torn.svg", "<svg width=\"8\" height=\"8\">\n<rect></svg>");
  ExpectError("line 2");
  // A torn picture gives an empty asset, not an exception.
  EXPECT_FALSE(Asset<Texture>("Torn"));
}

TEST(DrawList, ClippingCutsTextureCoordinatesToo) {
  DrawList list;
  list.SetClip(Rect{{5, 0}, {20, 5}});
  list.AddRect({}, {{0, 0}, {10, 10}}, kWhite);
  list.AddRect({}, {{30, 0}, {40, 10}}, kWhite);
  // The first rectangle is cut to x 5 to 10 and y 0 to 5, and the second lies wholly outside and
  // adds nothing. Were the texture coordinates not cut as well, the whole picture would be
  // squeezed into what is left.
  ASSERT_EQ(list.Vertices().size(), 4);
  for (const DrawVertex& vertex : list.Vertices()) {
    EXPECT_TRUE(vertex.position.x >= 5 && vertex.position.y <= 5);
    EXPECT_THAT(vertex.uv, IsNear(Vec2(vertex.position) / 10.f));
  }
}

}  // namespace
}  // namespace karvoss
