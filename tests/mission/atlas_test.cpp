#include "mission/unwired/merge_meshes.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using AtlasTest = SceneTest;

Asset<Material> Painted(int size, Color color) {
  auto material = std::make_shared<Material>();
  material->texture = std::make_shared<Texture>(Image(size, size, color));
  return material;
}

// Coordinates outside 0..1 wrap into their own picture's part of the atlas, and the old ones are kept. One on
// the picture's far edge stays on it, where wrapping would turn it to the near edge and smear its face.
TEST_F(AtlasTest, MeshesMoveIntoTheirOwnPartOfTheAtlas) {
  const MergeMeshes::Materials materials{Painted(512, kWhite), Painted(256, kBlack)};
  MergeMeshes::Renderers renderers;
  for (const Asset<Material>& material : materials) {
    const auto renderer = Build("{}")->Add<MeshRenderer>();
    renderer->material = material;
    renderer->mesh = std::make_shared<Mesh>(MeshData{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                                                     .indices = {0, 1, 2, 2, 1, 3},
                                                     .uv = {{0.5f, 0.5f}, {1.25f, -0.25f}, {0, 0}, {1, 1}}});
    renderers.push_back(renderer);
  }
  const auto merger = Build("{}")->Add<MergeMeshes>();
  const Asset<Material> merged = merger->MergeMaterials(materials, renderers);

  const Image& atlas = merger->textureAtlas->Pixels();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(renderers[i]->material, merged);
    const MeshData& mesh = renderers[i]->mesh->Data();
    EXPECT_EQ(mesh.uv2.at(1), Vec2(1.25f, -0.25f));
    const Vec2 middle = mesh.uv.at(0) * float(MergeMeshes::kAtlasSize);
    EXPECT_EQ(atlas.GetPixel(int(middle.x), int(middle.y)), i == 0 ? kWhite : kBlack);
    const Vec2 wrapped = (mesh.uv.at(1) - mesh.uv.at(2)) * float(MergeMeshes::kAtlasSize) / float(512 >> i);
    EXPECT_NEAR(wrapped.x, 0.25, 1e-4);
    EXPECT_NEAR(wrapped.y, 0.75, 1e-4);
    const Vec2 farEdge = (mesh.uv.at(3) - mesh.uv.at(2)) * float(MergeMeshes::kAtlasSize) / float(512 >> i);
    EXPECT_NEAR(farEdge.x, 1, 1e-4);
    EXPECT_NEAR(farEdge.y, 1, 1e-4);
  }
}

}  // namespace
}  // namespace karvoss
