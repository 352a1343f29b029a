/*
 * Builds a tiled plane under a camera that looks straight down and checks the mesh it generates
 * and the way its field is resized by dragging. Drags go through the input feed as screen pixels,
 * so they pass through the camera's projection just as a real pointer would. Each test runs a
 * frame first and then reads the field or the mesh.
 */
#include "devtools/tiled_plane/user_extensible_plane.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class TiledPlaneTest : public SceneTest {
 protected:
  const MeshData& Mesh() const { return plane->node->Get<MeshRenderer>()->mesh->Data(); }

  // Presses at one point of the plane, drags to another and lets go.
  void Drag(Vec3 from, Vec3 to) {
    const auto pixel = [&](Vec3 point) { return Vec2(camera->WorldToScreen(point)); };
    // The pointer rests on the start point for a frame before the press, and each later step has a
    // frame of its own, so the plane sees the steps one by one.
    InputFeed::FingerMove(InputFeed::kMouseFinger, pixel(from));
    RunFrames(1);
    InputFeed::FingerDown(InputFeed::kMouseFinger, pixel(from));
    RunFrames(1);
    for (float share : {0.5f, 1.f}) {
      InputFeed::FingerMove(InputFeed::kMouseFinger, pixel(from + (to - from) * share));
      RunFrames(1);
    }
    InputFeed::FingerUp(InputFeed::kMouseFinger, pixel(to));
    RunFrames(2);
  }

  Ref<Camera> camera = Build(R"({"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
                                  "Camera": {}})")
                           ->Get<Camera>();
  Ref<UserExtensiblePlane> plane =
      Build(R"({"MeshRenderer": {}, "UserExtensiblePlane": {"fieldSize": {"width": 2.5, "height": 3.5}}})")
          ->Get<UserExtensiblePlane>();
};

TEST_F(TiledPlaneTest, TheFieldSnapsToWholeTilesHalvesToEven) {
  RunFrames(1);
  // 2.5 goes to 2 and 3.5 to 4, both the even neighbour. That makes 2 * 4 = 8 quads, each with 4
  // vertices and 6 indices of its own.
  EXPECT_EQ(plane->fieldSize, (TileField{0, 0, 2, 4}));
  EXPECT_EQ(Mesh().vertices.size(), 4u * 8);
  EXPECT_EQ(Mesh().indices.size(), 6u * 8);
}

TEST_F(TiledPlaneTest, EveryQuadShowsTheChosenTileOfTheAtlas) {
  const Rect uv = UserExtensiblePlane::CalculateUV(16, 16, 248);
  // Tile 248 of a 16 by 16 atlas is 15 * 16 + 8, so column 8 and row 15: 8 / 16 = 0.5 and 15 / 16
  // = 0.9375, with a side of 1 / 16.
  EXPECT_EQ(uv.min, Vec2(0.5f, 0.9375f));
  EXPECT_EQ(uv.Size(), Vec2(0.0625f));
  RunFrames(1);
  EXPECT_EQ(Mesh().uv.at(1), Vec2(uv.min.x, uv.max.y));
  EXPECT_EQ(Mesh().uv.at(6), uv.max);
}

TEST_F(TiledPlaneTest, GreyLevelsRepeatAndGoWhite) {
  RunFrames(1);
  const std::vector<Pixel> first = Mesh().colors;
  EXPECT_NE(first.at(0), first.at(4)) << "quads differ";
  plane->UpdateMesh(plane->fieldSize);
  EXPECT_EQ(Mesh().colors, first);
  plane->randomBrightness = false;
  plane->UpdateMesh(plane->fieldSize);
  EXPECT_THAT(Mesh().colors, testing::Each(Pixel::From(kWhite)));
}

TEST_F(TiledPlaneTest, EdgesAreDraggedByWholeTilesAndStopOneShortOfTheOther) {
  RunFrames(1);
  Drag({2.4f, 0, 1}, {5.3f, 0, 1});  // The right edge, three tiles out.
  EXPECT_EQ(plane->fieldSize, (TileField{0, 0, 5, 4}));
  // The right edge stays at 5, so the left one stops at 4 and a single column is left.
  Drag({-0.5f, 0, 2}, {9, 0, 2});  // The left edge, far past the right one.
  EXPECT_EQ(plane->fieldSize, (TileField{4, 0, 1, 4}));
  Drag({4.5f, 0, 2}, {0, 0, 2});  // From inside the field nothing moves.
  EXPECT_EQ(plane->fieldSize, (TileField{4, 0, 1, 4}));
  EXPECT_EQ(Mesh().vertices.size(), 4u * 4);
}

}  // namespace
}  // namespace karvoss
