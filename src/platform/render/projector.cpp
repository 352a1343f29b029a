#include "platform/render/projector.h"

#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/running.h"
#include "platform/render/texture.h"

namespace karvoss {
namespace {

// The spot is at full strength in the middle of the box's depth, and fades over this share at either end.
constexpr float kDepthFade = 0.2f;

// Whole over the middle of its box and soft at the rim, so that the spot under a car reaches out from below
// it at full strength, where it reads even on a dark road.
std::shared_ptr<const Texture> SoftSpot() {
  static const auto spot =
      Texture::Round([](float radius) { return SmoothStep(1, 0, InverseLerp(0.6f, 1, radius)); });
  return spot;
}

bool MissesBox(Vec3 a, Vec3 b, Vec3 c) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::min({a[axis], b[axis], c[axis]}) > 1 || std::max({a[axis], b[axis], c[axis]}) < -1) return true;
  }
  return false;
}

}  // namespace

KV_REGISTER(Projector);

void Projector::OnEnable() { Running<Projector>::Add(this); }
void Projector::OnDisable() { Running<Projector>::Remove(this); }

bool Projector::FallsOn(Ref<Node> receiver) const {
  return !ignoreLayers.Contains(receiver->Layer()) || (receiverRoot && receiver->IsWithin(receiverRoot));
}

Bounds Projector::WorldBounds() const {
  const bool flat = orthographicSize * aspectRatio == 0 || nearClip >= farClip;
  return flat ? Bounds{} : Bounds{Vec3(-1), Vec3(1)}.Transformed(BoxToWorld());
}

void Projector::AddSpot(DrawList& list, const MeshDraw& receiver) const {
  const Mat4 toWorld = BoxToWorld();
  const Mat4 toBox = glm::inverse(toWorld) * receiver.toWorld;
  const float facing = IsMirrored(toBox) ? 1 : -1;
  std::vector<Vec3> points = receiver.mesh->Vertices();
  for (Vec3& point : points) point = toBox * Vec4(point, 1);

  const DrawStyle style{texture ? texture.Share() : SoftSpot()};
  const std::vector<uint32_t>& indices = receiver.mesh->Indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
    if (MissesBox(a, b, c) || Cross(b - a, c - a).z * facing <= 0) continue;
    std::vector<DrawVertex> piece = Clipped(std::array<DrawVertex, 3>{{{a}, {b}, {c}}}, {{-1, -1}, {1, 1}});
    for (DrawVertex& corner : piece) {
      const float strength = Clamp01((1 - std::abs(corner.position.z)) / (2 * kDepthFade));
      corner = {toWorld * Vec4(corner.position, 1), Vec2(corner.position) / 2.f + 0.5f,
                Pixel::From(color.WithAlpha(color.a * strength))};
    }
    list.AddPolygon(style, piece);
  }
}

Mat4 Projector::BoxToWorld() const {
  const Vec3 centre = node->Position() + node->Forward() * ((nearClip + farClip) / 2);
  const Vec3 extents{orthographicSize * aspectRatio, orthographicSize, (farClip - nearClip) / 2};
  return glm::scale(glm::translate(Mat4{1}, centre) * glm::mat4_cast(node->Rotation()), extents);
}

}  // namespace karvoss
