#include "mission/unwired/merge_meshes.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace karvoss {
namespace {

constexpr int kAtlasSize = MergeMeshes::kAtlasSize;
constexpr int kBlankSize = 64;

// Each picture is laid in the atlas with a border of this many pixels in which it goes on as it repeats, so
// that filtering and the smaller mipmap levels read near its edges what they read on the picture alone, and
// not its neighbour. Borders and pictures begin on multiples of it, so the mipmap levels down to a texel of
// this size hold no two pictures in one texel.
constexpr int kGutter = 16;

int RoundedUp(float pixels) { return int(std::ceil(pixels / kGutter)) * kGutter; }

// In rows, the tallest first. The rectangles are the pictures' own, in pixels; nothing when they do not fit.
std::optional<std::vector<Rect>> Arrange(const std::vector<Image>& pictures) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return pictures[i].Height(); });

  std::vector<Rect> places(pictures.size());
  Vec2 corner{};
  float top = 0;
  for (const size_t i : order) {
    const Vec2 picture(pictures[i].Width(), pictures[i].Height());
    const Vec2 cell(RoundedUp(picture.x + 2 * kGutter), RoundedUp(picture.y + 2 * kGutter));
    if (corner.x + cell.x > kAtlasSize) corner = {0, top};
    places[i] = {corner + float(kGutter), corner + float(kGutter) + picture};
    top = std::max(top, corner.y + cell.y);
    if (cell.x > kAtlasSize || top > kAtlasSize) return std::nullopt;
    corner.x += cell.x;
  }
  return places;
}

// The picture at (x, y), and its repetition all round it for the width of a border.
void PasteRepeating(Image& atlas, const Image& picture, int x, int y) {
  const auto wrap = [](int at, int size) { return ((at % size) + size) % size; };
  for (int row = -kGutter; row < picture.Height() + kGutter; ++row) {
    for (int column = -kGutter; column < picture.Width() + kGutter; ++column) {
      atlas.SetPixel(x + column, y + row,
                     picture.GetPixel(wrap(column, picture.Width()), wrap(row, picture.Height())));
    }
  }
}

Image Halved(const Image& picture) {
  Image half((picture.Width() + 1) / 2, (picture.Height() + 1) / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      const auto across = [&](int row) {
        return Lerp(picture.GetPixel(2 * x, row), picture.GetPixel(2 * x + 1, row), 0.5f);
      };
      half.SetPixel(x, y, Lerp(across(2 * y), across(2 * y + 1), 0.5f));
    }
  }
  return half;
}

// Returns where each picture lies, in 0..1.
std::vector<Rect> Pack(std::vector<Image> pictures, Image& atlas) {
  std::optional<std::vector<Rect>> places;
  while (!(places = Arrange(pictures))) std::ranges::transform(pictures, pictures.begin(), &Halved);

  std::vector<Rect> uvs;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Rect& place = (*places)[i];
    PasteRepeating(atlas, pictures[i], int(place.min.x), int(place.min.y));
    uvs.push_back({place.min / float(kAtlasSize), place.max / float(kAtlasSize)});
  }
  return uvs;
}

// A coordinate on the picture stays where it is, its far edge included; one beyond it wraps round as a
// repeating texture would.
Vec2 Wrapped(Vec2 uv) {
  for (int axis = 0; axis < 2; ++axis) {
    if (uv[axis] < 0 || uv[axis] > 1) uv[axis] -= std::floor(uv[axis]);
  }
  return uv;
}

}  // namespace

void MergeMeshes::MergeBelow() {
  const Renderers renderers = node->GetAllInChildren<MeshRenderer>(Hidden::Include);
  Materials materials;
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer->material && std::ranges::find(materials, renderer->material) == materials.end())
      materials.push_back(renderer->material);
  }
  if (materials.size() > 1) MergeMaterials(materials, renderers);
}

KV_REGISTER(MergeMeshes, MergeMeshesManager);

Asset<Material> MergeMeshes::MergeMaterials(const Materials& mats, const Renderers& meshes) {
  const auto merged = std::make_shared<Material>(*mats.at(0));
  Image atlas(kAtlasSize, kAtlasSize);
  const std::vector<Rect> uvs = Pack(TexturesCopy(mats), atlas);
  merged->texture = textureAtlas = std::make_shared<Texture>(std::move(atlas));
  merged->hasOwner = false;
  ChangeObjectsInScene(uvs, meshes, mats, merged);
  return merged;
}

std::vector<Image> MergeMeshes::TexturesCopy(const Materials& materials) {
  Log::Info("GetMaterials");
  std::vector<Image> copies;
  for (const Asset<Material>& material : materials) {
    copies.push_back(material->texture ? material->texture->Pixels() : Image(kBlankSize, kBlankSize, kWhite));
    Log::Info("Texture: {} {}", material->texture.Path(), copies.back().Pixels().size_bytes());
  }
  return copies;
}

void MergeMeshes::ChangeObjectsInScene(const std::vector<Rect>& uvs, const Renderers& meshes,
                                       const Materials& materials, const Asset<Material>& newMaterial) {
  for (const Ref<MeshRenderer>& renderer : meshes) {
    const auto material = std::ranges::find(materials, renderer->material);
    if (material == materials.end() || !renderer->mesh) continue;
    const Rect& part = uvs.at(size_t(material - materials.begin()));

    // A copy, as other renderers may share the mesh.
    MeshData data = renderer->mesh->Data();
    if (data.uv2.empty()) data.uv2 = data.uv;
    for (Vec2& uv : data.uv) uv = part.min + Wrapped(uv) * part.Size();
    renderer->mesh = std::make_shared<Mesh>(std::move(data));
    renderer->material = newMaterial;
  }
}

void MergeMeshes::SetMeshUvs(Mesh& mesh) {
  const auto share = [](float value, float whole) { return whole > 0 ? value / whole : 0; };
  const Vec3 size = mesh.LocalBounds().Size();
  MeshData data = mesh.Data();
  data.uv2.clear();
  for (const Vec3 vertex : data.vertices)
    data.uv2.emplace_back(share(vertex.x, size.x), share(vertex.z, size.z));
  mesh.Set(std::move(data));
}

}  // namespace karvoss
