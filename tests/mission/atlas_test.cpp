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

// Around its part of the atlas a picture goes on as it repeats, so that what is filtered in at its edges is
// its own far edge, as on the picture alone, and never its neighbour.
TEST_F(AtlasTest, EachPictureRepeatsIntoABorderOfItsOwn) {
  constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
  Image striped(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) striped.SetPixel(x, y, y < 8 ? kBlue : x < 32 ? kRed : kGreen);
  }
  const MergeMeshes::Materials materials{Painted(48, kWhite), Painted(8, kWhite)};
  materials[1]->texture = std::make_shared<Texture>(std::move(striped));
  const auto renderer = Build("{}")->Add<MeshRenderer>();
  renderer->material = materials[1];
  renderer->mesh = std::make_shared<Mesh>(MeshData{.vertices = {{0, 0, 0}}, .indices = {}, .uv = {{0, 0}}});
  const Ref<MergeMeshes> merger = Build("{}")->Add<MergeMeshes>();
  merger->MergeMaterials(materials, {renderer});

  const Image& atlas = merger->textureAtlas->Pixels();
  const Vec2 corner = renderer->mesh->Data().uv.at(0) * float(MergeMeshes::kAtlasSize);
  const auto at = [&](int x, int y) { return atlas.GetPixel(int(corner.x) + x, int(corner.y) + y); };
  EXPECT_EQ(at(-16, 20), kGreen) << "the right edge, repeated to the left";
  EXPECT_EQ(at(5, -1), kRed) << "the bottom row, repeated above";
  EXPECT_EQ(at(5, 32), kBlue) << "the top row, repeated below";
  EXPECT_EQ(at(64 + 15, 20), kRed) << "the left edge, repeated to the right";
  EXPECT_EQ(int(corner.x) % 16, 0);
  EXPECT_EQ(int(corner.y) % 16, 0);
}

}  // namespace
}  // namespace karvoss
