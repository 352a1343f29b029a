/*
 * Road segments are built from four Bezier points and a few style fields, and their meshes,
 * colliders and edge points are compared with fixed numbers. Segments are created at x 100, so
 * local x 30 is world x 130. Tests of the manager go through its one shared instance and depend on
 * which segments exist when it is asked. Results are read straight after building or
 * recalculating, with no frame run in between.
 */
#include "mission/terrain/curve_ground_node.h"
#include "mission/unwired/curve_ground_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Norvane::Terrain::CurveGroundManager;
using Norvane::Terrain::CurveGroundNode;

class TerrainTest : public SceneTest {
 protected:
  // Thirty units of road that rise by 3, unless the fields say otherwise.
  static Ref<CurveGroundNode> Segment(std::string_view fields, std::string_view children = "") {
    // The given fields are merged over these defaults, so a test names just what it changes. p0 is
    // not among them and keeps the component's own default.
    Json curve = Json::Parse(R"({"p1": [10, 0, 0], "p2": [20, 3, 0], "p3": [30, 3, 0], "segmentHeight": 2})");
    curve.Merge(Json::Parse(fields));
    return Build(
               fmt::format(
                   R"({{"position": [100, 0, 0], "MeshRenderer": {{"material": {{"texture": "Icons/Coin"}}}},
        "CurveGroundNode": {}, "children": [{}]}})",
                   curve.Dump(), children))
        ->Get<CurveGroundNode>();
  }
  static const MeshData& MeshOf(Ref<CurveGroundNode> segment) {
    return segment->node->Get<MeshRenderer>()->mesh->Data();
  }
};

TEST_F(TerrainTest, EveryStyleGivesAWholeFiniteMesh) {
  // A row holds the fields, the vertex count and the index count. The plain 22 and 60 fit two rows
  // of 11 points joined by 10 quads of 6 indices. A third row of points gives 33 and 120. Four
  // rows give 44 and 180, and the closed ground has 12 indices more.
  const std::tuple<const char*, size_t, size_t> cases[] = {
      {"{}", 22, 60},
      {R"({"groundStyle": "PIPE", "textureStyle": "CONSTANT"})", 22, 60},
      {R"({"p3": [0, 9, 0]})", 22, 60},
      {R"({"textureStyle": "B3DCONSTANT"})", 22, 60},
      {R"({"textureStyle": "B3D", "showedges": true})", 33, 120},
      {R"({"twoSided": true, "showedges": true, "closeGround": true})", 44, 192}};
  for (const auto& [fields, vertices, indices] : cases) {
    const MeshData& mesh = MeshOf(Segment(fields));
    EXPECT_EQ(std::tuple(mesh.vertices.size(), mesh.uv.size(), mesh.indices.size()),
              std::tuple(vertices, vertices, indices))
        << fields;
    // One sum covers both values, since a NaN or an infinity in either length carries through.
    // This matters for the case whose p3 goes back to x 0, where the ends have no width between
    // them.
    for (size_t i = 0; i < mesh.uv.size(); ++i)
      EXPECT_TRUE(std::isfinite(Length(mesh.vertices[i]) + Length(mesh.uv[i]))) << fields;
  }
}

TEST_F(TerrainTest, GroundCarriesAtOnceAndFollowsItsCurve) {
  const auto road =
      Segment(R"({"groundStyle": "BEZIERMESH", "textureStyle": "B3D", "ZOffset": 4, "textureRepeatZ": 10})");
  const auto heightAt = [](float z) {
    const auto hit = Physics::Linecast({115, 20, z}, {115, -20, z});
    return hit ? hit->point.y : -99;
  };
  // Halfway along the curve x is (30 + 60 + 30) / 8 = 15 and y is (9 + 3) / 8 = 1.5, hence the ray
  // at world x 115. The hits at -3.9 and 5.9 and the miss at 6.1 fit a road 10 deep that starts at
  // z -4.
  EXPECT_NEAR(heightAt(-3.9f), 1.5, 0.01);
  EXPECT_NEAR(heightAt(5.9f), 1.5, 0.01);
  EXPECT_EQ(heightAt(6.1f), -99);
  EXPECT_GT(MeshOf(road).normals.at(0).y, 0.9) << "the top faces up";
  road->p2.y = road->p3.y = -3;
  // The collider must follow this call at once, as the next ray is cast without a frame. The new
  // middle is (-9 - 3) / 8 = -1.5.
  road->calculateMesh();
  EXPECT_NEAR(heightAt(0), -1.5, 0.01);
}

TEST_F(TerrainTest, AStraightSegmentNeverDipsBelowItsLine) {
  const auto shelf = Segment(R"({"groundStyle": "STRAIGHT"})");
  // The start comes out at 2, the segmentHeight, while the end at 3 is already above that and
  // stays. Edge points are local, so the node's x of 100 is not in them.
  EXPECT_EQ(shelf->EdgePoints().front(), Vec2(0, 2));
  EXPECT_EQ(shelf->EdgePoints().back(), Vec2(30, 3));
}

TEST_F(TerrainTest, AStripCopiesItsGroundAndSetsItsDepth) {
  const auto ground =
      Segment(R"({"twoSided": true})",
              R"({"position": [5, 0, 0], "CurveGroundNode": {"snapToParent": true, "textureRepeatZ": 4}})");
  const auto strip = ground->node->Child(0)->Get<CurveGroundNode>();
  // The snapped strip ends where its ground ends, at 100 + 30, so its own offset of 5 does not
  // count, and it lies 0.01 higher. The ground's depth follows the strip's textureRepeatZ of 4,
  // less 0.12.
  EXPECT_LT(Distance(strip->physicsVertices.back(), {130, 3.01f, 0}), 0.001);
  EXPECT_FLOAT_EQ(MeshOf(ground).vertices.at(1).z, 3.88f);
}

TEST_F(TerrainTest, TheManagerMeasuresTheGroundAsItIsNowAndLeavesStripsOut) {
  CurveGroundManager& terrain = CurveGroundManager::Instance();
  // Asking now makes the manager look at an empty scene first, so an answer kept from here would
  // spoil the later ones.
  EXPECT_EQ(std::pair(terrain.getMinX(), terrain.getMaxX()), std::pair(0.f, 0.f)) << "no ground";
  // Measured by itself, the strip would span 50 to 140 and widen the result on both sides.
  Segment("{}", R"({"position": [-50, 0, 0], "CurveGroundNode": {"snapToParent": true, "p3": [90, 0, 0]}})");
  EXPECT_EQ(std::pair(terrain.getMinX(), terrain.getMaxX()), std::pair(100.f, 130.f));
  Segment(R"({"p0": [-20, 0, 0]})");
  EXPECT_EQ(terrain.getMinX(), 80) << "one added since the last look counts";
}

TEST_F(TerrainTest, CullingKeepsWhatReachesIntoTheView) {
  const auto road = Segment(R"({"p1": [5, 0, 0], "p2": [10, 0, 0], "p3": [15, 0, 0]})");
  // 20 units wide.
  const auto camera = Build(R"({"tag": "MainCamera", "Camera": {"orthographic": true}})")->Get<Camera>();
  camera->orthographicSize = 10 / camera->Aspect();
  CurveGroundManager& terrain = CurveGroundManager::Instance();
  terrain.InitCulling();
  // The view reaches 10 to either side, so at camera x 90 and 125 the road from 100 to 115 merely
  // touches its edge, which counts as out. At 90.5 and 124.5 it reaches in by half a unit. The
  // second row also needs a hidden segment to be switched on again.
  for (const auto& [x, shown] : {std::pair{90.f, false}, {90.5f, true}, {124.5f, true}, {125.f, false}}) {
    camera->node->SetPosition({x, 0, -10});
    terrain.CullSegments();
    EXPECT_EQ(road->node->IsActive(), shown) << x;
  }
}

TEST_F(TerrainTest, DestructionDigsOnlyDestructibleGroundInReachAndNeverBelowZero) {
  const auto flat =
      R"({"destrucible": true, "p0": [0, 1, 0], "p1": [10, 1, 0], "p2": [20, 1, 0], "p3": [30, 1, 0]})";
  // The other two segments each lack one condition: hard lies in the same place without the flag,
  // and far has the flag but is moved 100 units away.
  const auto dug = Segment(flat);
  const auto hard = Segment(R"({"p0": [0, 1, 0], "p1": [10, 1, 0], "p2": [20, 1, 0], "p3": [30, 1, 0]})");
  const auto far = Segment(flat);
  far->node->SetPosition({200, 0, 0});
  // Taking the hit from the vertices puts it exactly on a point of the curve, whose drop from 1 to
  // 0 can then be compared without a tolerance.
  const Vec3 hit = dug->physicsVertices.at(dug->physicsVertices.size() / 2);
  ASSERT_FLOAT_EQ(hit.y, 1);
  CurveGroundManager::Instance().getAllGroundNodes();
  CurveGroundManager::Instance().DestructSegmentCircle(hit.x, hit.y, 2, 1);
  EXPECT_EQ(dug->physicsVertices.at(dug->physicsVertices.size() / 2).y, 0);
  for (const auto& untouched : {hard, far}) {
    for (const Vec3& point : untouched->physicsVertices) EXPECT_FLOAT_EQ(point.y, 1);
  }
}

// Shares that do not add up to 1 are written as -1, which must not be read as depths of their own.
TEST_F(TerrainTest, SlicesWithoutUsableSharesDivideTheDepthEvenly) {
  const auto ground = Segment(R"({"groundStyle": "STRAIGHT", "textureStyle": "B3D", "textureRepeatZ": 10})");
  CurveGroundManager::Instance().createNewSegment(ground, 3, 0.5f, {0.2f, 0.2f});
  const auto slice = ground->node->Child(1)->Get<CurveGroundNode>();
  // Shares of 0.2 and 0.2 make 0.4, and this confirms that they were refused before the depths are
  // judged. The depth of 10 then falls into four parts of 2.5, and the second child covers the
  // third of them, from 5 to 7.5.
  ASSERT_EQ(slice->startDepthsCoef, -1);
  const auto [least, most] = std::ranges::minmax(MeshOf(slice).vertices, {}, &Vec3::z);
  EXPECT_NEAR(least.z, 5, 0.1);
  EXPECT_NEAR(most.z - least.z, 2.5, 0.001);
}

}  // namespace
}  // namespace karvoss
