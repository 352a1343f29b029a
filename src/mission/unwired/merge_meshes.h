#pragma once

#include <vector>

#include "platform/maths/rect.h"
#include "platform/render/image.h"
#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class Material;
class Mesh;
class MeshRenderer;
class Texture;

// Packs the textures of several materials into one atlas, so that their meshes can share a material.
class MergeMeshes : public Component {
 public:
  static constexpr int kAtlasSize = 2048;  // Pixels along each side.

  using Materials = std::vector<Asset<Material>>;
  using Renderers = std::vector<Ref<MeshRenderer>>;

  // The skinner's hook. It merges nothing, since a model is drawn in one call as it is.
  void Merge() {}
  // For a sample: packs the materials of the mesh renderers below this node into one atlas, which they then
  // share.
  void MergeBelow();

  // Returns the new material, which is otherwise like the first. Textures that do not fit are shrunk.
  Asset<Material> MergeMaterials(const Materials& mats, const Renderers& meshes);
  // A material without a texture gets a white one.
  static std::vector<Image> TexturesCopy(const Materials& materials);
  // Moves the texture coordinates of the meshes with those materials into their parts of the atlas.
  static void ChangeObjectsInScene(const std::vector<Rect>& uvs, const Renderers& meshes,
                                   const Materials& materials, const Asset<Material>& newMaterial);
  // The second channel, as seen from above.
  static void SetMeshUvs(Mesh& mesh);

  Asset<Texture> textureAtlas;

  KV_FIELDS(MergeMeshes, Component, textureAtlas, MergeBelow);
};

class MergeMeshesManager : public Component {
 public:
  Ref<MergeMeshes> meshes;

  KV_FIELDS(MergeMeshesManager, Component, meshes);
};

}  // namespace karvoss
