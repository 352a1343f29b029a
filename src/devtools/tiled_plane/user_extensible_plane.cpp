/*
 * Builds a flat grid of quads over a rectangle in local x and z, and rebuilds it whenever the
 * rectangle, the atlas tile or the grey switch changes. Each frame first turns the pointer into a
 * point on the plane, which picks edges and drags them, and then draws the controls. During a drag
 * fieldSize follows the pointer freely while the mesh shows its snapped copy; the release snaps
 * fieldSize itself. UpdateMesh is the one place that writes the mesh.
 */
#include "devtools/tiled_plane/user_extensible_plane.h"

#include "platform/input/input.h"
#include "platform/maths/random.h"
#include "platform/maths/scalar.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace karvoss {
namespace {

constexpr uint64_t kGreySeed = 1337;
constexpr int kDarkest = 20;  // Hundredths of white; the brightest is 79.
constexpr int kBrightestBeyond = 80;
constexpr float kHundredth = 0.01f;

constexpr PanelRect kSwitchPlace{0, 0, 100, 30};
constexpr float kAtlasSide = 256;
constexpr float kMagnifierSide = 128;
constexpr float kTilesMagnified = 3;
constexpr float kLogScale = 16;
constexpr float kParallel = 1e-6f;  // A ray this close to the plane's direction never meets it.

// The tile must not be 0. With a tile of 2, 7.4 becomes 3.7 tiles, then 4, then 8.
float Snap(float value, float tile) { return static_cast<float>(RoundToInt(value / tile)) * tile; }

}  // namespace

KV_REGISTER(UserExtensiblePlane);

TileField UserExtensiblePlane::ClampField(const TileField& field) const {
  // The edges are snapped, not the size: with a tile of 1, a field from 0.4 to 2.6 becomes 0 to 3,
  // though its width of 2.2 would round to 2. Edges that meet on one multiple leave a width of 0
  // and an empty mesh.
  return TileField::FromEdges(Snap(field.x, tileSize.x), Snap(field.y, tileSize.y),
                              Snap(field.XMax(), tileSize.x), Snap(field.YMax(), tileSize.y));
}

// Indices run along the columns first, and rows count upwards. In a 16 by 16 atlas, index 248 is
// column 8 of row 15, so the rectangle runs from (0.5, 0.9375) to (0.5625, 1). Both counts must be
// above 0.
Rect UserExtensiblePlane::CalculateUV(int columns, int rows, int index) {
  const float column = static_cast<float>(index % columns);
  const float row = static_cast<float>(index / columns);
  const Vec2 tile{1.f / static_cast<float>(columns), 1.f / static_cast<float>(rows)};
  const Vec2 corner = Vec2{column, row} * tile;
  return {corner, corner + tile};
}

void UserExtensiblePlane::OnStart() {
  fieldSize = ClampField(fieldSize);
  // Without a renderer both stay empty: UpdateMesh then makes a mesh of its own, and DrawAtlas
  // draws nothing.
  if (const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>()) {
    m_Mesh = renderer->mesh.Share();
    m_Texture = renderer->CurrentMaterial().texture.Share();
  }
  UpdateMesh(fieldSize);
}

void UserExtensiblePlane::UpdateMesh(const TileField& field) {
  if (!m_Mesh) m_Mesh = std::make_shared<Mesh>();
  if (const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>()) renderer->mesh = m_Mesh;

  const int nx = RoundToInt(field.width / tileSize.x);
  const int ny = RoundToInt(field.height / tileSize.y);
  MeshData data;
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size to reserve.
  const size_t quads = static_cast<size_t>(std::max(nx, 0)) * static_cast<size_t>(std::max(ny, 0));
  data.vertices.reserve(4 * quads);
  data.indices.reserve(6 * quads);
  // The same seed on each rebuild repeats the same row of greys, so the tiles do not flicker
  // during a drag. Greys go out in building order, x outside and z inside: a column added at the
  // far x end leaves the others alone, while a further row along z shifts them.
  RandomStream greys(kGreySeed);
  const Rect uv = CalculateUV(xTileCount, yTileCount, tileIndex);
  for (int j = 0; j < nx; ++j) {
    for (int l = 0; l < ny; ++l) {
      // Taken before the insert, so it is the index of this quad's first vertex. Quads share no
      // vertices, since neighbours need their own grey and their own corners of the atlas tile.
      const auto k = static_cast<uint32_t>(data.vertices.size());
      const float x0 = field.x + tileSize.x * static_cast<float>(j);
      const float x1 = field.x + tileSize.x * static_cast<float>(j + 1);
      const float z0 = field.y + tileSize.y * static_cast<float>(l);
      const float z1 = field.y + tileSize.y * static_cast<float>(l + 1);
      data.vertices.insert(data.vertices.end(), {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}});
      data.uv.insert(data.uv.end(), {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}});
      const float grey =
          randomBrightness ? static_cast<float>(greys.Range(kDarkest, kBrightestBeyond)) * kHundredth : 1;
      data.colors.insert(data.colors.end(), 4, Pixel::From({grey, grey, grey, 1}));
      // Two triangles along the diagonal from k to k + 2; the order fixes which side faces out.
      data.indices.insert(data.indices.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
    }
  }
  m_Mesh->Set(std::move(data));
}

void UserExtensiblePlane::OnFrame() {
  HandleDragging();
  DrawControls();
}

void UserExtensiblePlane::HandleDragging() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  const Vec3 normal = node->Up();
  const float facing = glm::dot(ray.direction, normal);
  // The division below needs a ray that is not parallel to the plane, and a negative distance
  // means that the plane lies behind the ray's start.
  if (std::abs(facing) < kParallel) return;
  const float distance = glm::dot(node->Position() - ray.origin, normal) / facing;
  if (distance < 0) return;
  const Vec3 local = node->PointToLocal(ray.At(distance));

  // A finger does not hover, so the edges are also found where it comes down.
  if (!Input::PointerHeld() || Input::PointerPressed()) {
    m_Dragging = false;
    // The edges are refreshed while hovering and once more at the press, and then stay fixed, so a
    // drag keeps its edges wherever the pointer goes.
    Grab(local.x, local.z);
  }
  if (Input::PointerPressed()) {
    m_Dragging = true;
    // Drag measures from this point and this field and not from the last frame, so rounding does
    // not add up.
    m_RefPoint = {local.x, local.z};
    m_OldFieldSize = fieldSize;
  }
  if (m_Dragging) Drag(local.x, local.z);
  if (Input::PointerReleased()) {
    m_Dragging = false;
    fieldSize = ClampField(fieldSize);
    UpdateMesh(fieldSize);
  }
}

void UserExtensiblePlane::Grab(float px, float pz) {
  const float d = dragAreaSize;
  const TileField& f = fieldSize;
  // Keeps a grab near the field: beside a field from 0 to 10 on both axes with a band of 1, (-0.5,
  // 10.5) grabs x min and z max together, while (-0.5, 20) grabs nothing. Points inside the field
  // grab nothing either.
  const bool inBand = px > f.x - d && px < f.XMax() + d && pz > f.y - d && pz < f.YMax() + d;
  m_DragX = inBand && px < f.x && px > f.x - d;
  m_DragXS = inBand && px > f.XMax() && px < f.XMax() + d;
  m_DragY = inBand && pz < f.y && pz > f.y - d;
  m_DragYS = inBand && pz > f.YMax() && pz < f.YMax() + d;
}

void UserExtensiblePlane::Drag(float px, float pz) {
  const float dx = px - m_RefPoint.x;
  const float dz = pz - m_RefPoint.y;
  const TileField& old = m_OldFieldSize;
  float xMin = old.x;
  float yMin = old.y;
  float xMax = old.XMax();
  float yMax = old.YMax();
  // A moved edge stops one tile short of the opposite one: for a field from 0 to 10 with a tile of
  // 1, pulling x min by 12 leaves it at 9.
  if (m_DragX) xMin = std::min(old.x + dx, old.XMax() - tileSize.x);
  if (m_DragY) yMin = std::min(old.y + dz, old.YMax() - tileSize.y);
  if (m_DragXS) xMax = std::max(old.XMax() + dx, old.x + tileSize.x);
  if (m_DragYS) yMax = std::max(old.YMax() + dz, old.y + tileSize.y);
  fieldSize = TileField::FromEdges(xMin, yMin, xMax, yMax);
  // Rebuilds only when the snapped field differs from the last one, not on each small move.
  if (const TileField snapped = ClampField(fieldSize); snapped != m_LastRect) {
    m_LastRect = snapped;
    UpdateMesh(snapped);
  }
}

void UserExtensiblePlane::DrawControls() {
  Panels::Toggle(kSwitchPlace, "controls", m_ShowWindow);
  if (!m_ShowWindow) return;
  Panels::Window("controls", m_Window, [&] {
    Panels::Label(fmt::format("FieldSize: {}/{}", fieldSize.width, fieldSize.height));
    Panels::Label(fmt::format("Tile: {} ({}/{})", tileIndex, tileIndex % xTileCount, tileIndex / xTileCount));
    const bool changed = Panels::Toggle("Random Brightness", randomBrightness);
    DrawAtlas();
    if (changed) UpdateMesh(fieldSize);
  });
}

void UserExtensiblePlane::DrawAtlas() {
  if (!m_Texture) return;
  const std::optional<Panels::Pointing> pointing = Panels::PickFrom(m_Texture, {kAtlasSide, kAtlasSide});
  if (!pointing) return;
  const float u = pointing->share.x;
  const float v = pointing->share.y;  // Down from the top.
  Log::Info("Pos: {} / {}   {} / {}", u, v, u * kLogScale, v * kLogScale);
  // The share reaches 1 at the far border, which would give a column past the last, hence the
  // clamp. The row is flipped because v runs down and rows run up: with 16 by 16 tiles, u 0.5 and
  // v 0.02 give column 8 and row 15, index 248.
  const int column =
      Clamp(static_cast<int>(std::floor(u * static_cast<float>(xTileCount))), 0, xTileCount - 1);
  const int row =
      Clamp(static_cast<int>(std::floor((1 - v) * static_cast<float>(yTileCount))), 0, yTileCount - 1);
  const int picked = column + row * xTileCount;
  // Hovering only magnifies; holding picks, and the mesh is rebuilt just when the tile changes.
  if (pointing->held && picked != tileIndex) {
    tileIndex = picked;
    UpdateMesh(fieldSize);
  }
  // The cut-out is centred on the pointer, with the same share of the texture on both axes; for 16
  // columns that is 0.1875.
  const float w = kTilesMagnified / static_cast<float>(xTileCount);
  const Vec2 corner{u - w / 2, 1 - v - w / 2};
  Panels::Picture({pointing->pixel.x - kMagnifierSide / 2, pointing->pixel.y - kMagnifierSide / 2,
                   kMagnifierSide, kMagnifierSide},
                  m_Texture, {corner, corner + Vec2{w}});
}

}  // namespace karvoss
