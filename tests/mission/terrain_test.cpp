#include "mission/terrain/curve_ground_node.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Norvane::Terrain::CurveGroundNode;

class TerrainTest : public SceneTest {
 protected:
  // Thirty units of road that rise by 3, unless the fields say otherwise.
  static Ref<CurveGroundNode> Segment(std::string_view fields, std::string_view children = "") {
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
  EXPECT_NEAR(heightAt(-3.9f), 1.5, 0.01);
  EXPECT_NEAR(heightAt(5.9f), 1.5, 0.01);
  EXPECT_EQ(heightAt(6.1f), -99);
  EXPECT_GT(MeshOf(road).normals.at(0).y, 0.9) << "the top faces up";
  road->p2.y = road->p3.y = -3;
  road->calculateMesh();
  EXPECT_NEAR(heightAt(0), -1.5, 0.01);
}

TEST_F(TerrainTest, AStraightSegmentNeverDipsBelowItsLine) {
  const auto shelf = Segment(R"({"groundStyle": "STRAIGHT"})");
  EXPECT_EQ(shelf->EdgePoints().front(), Vec2(0, 2));
  EXPECT_EQ(shelf->EdgePoints().back(), Vec2(30, 3));
}

TEST_F(TerrainTest, AStripCopiesItsGroundAndSetsItsDepth) {
  const auto ground =
      Segment(R"({"twoSided": true})",
              R"({"position": [5, 0, 0], "CurveGroundNode": {"snapToParent": true, "textureRepeatZ": 4}})");
  const auto strip = ground->node->Child(0)->Get<CurveGroundNode>();
  EXPECT_LT(Distance(strip->physicsVertices.back(), {130, 3.01f, 0}), 0.001);
  EXPECT_FLOAT_EQ(MeshOf(ground).vertices.at(1).z, 3.88f);
}

}  // namespace
}  // namespace karvoss
