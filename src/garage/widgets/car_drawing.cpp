/*
 * Turns a car's meshes into a flat picture in software. Draw gathers the triangles in the root's
 * space, Sheet scales them to fit and keeps the nearest facet at each point, and InkAt compares
 * neighbouring points to tell lines from plain paint. Each block of two by two points then becomes
 * the alpha of one pixel. OnCreate keeps the finished texture in a map by car index, so later
 * widgets for the same car share it.
 */
#include "garage/widgets/car_drawing.h"

#include "garage/cars.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_image.h"

namespace karvoss {
namespace {

// The sheet is twice as fine as the picture, which smooths the lines.
constexpr int kWidth = 560;
constexpr int kHeight = 336;
// Paint writes to points_ without checking its indexes, so it relies on this border to keep every
// facet inside the sheet.
constexpr int kMargin = 8;
constexpr int kLineReach = 1;

// Neighbouring points lie on either side of a line when they differ by more than this.
constexpr float kDepthStep = 0.06f;
// Facets that bend by more than about 37 degrees get a line between them.
constexpr float kSmallestCosine = 0.8f;

struct Facet {
  std::array<Vec3, 3> corners;  // To the right, up, and away.
  Pixel color;
};

struct Point {
  bool IsInked() const { return depth < kInfinity; }

  float depth = kInfinity;
  Vec3 normal{};
  Pixel color;
};

void CollectFacets(Ref<Node> node, const Mat4& toRoot, std::vector<Facet>& facets) {
  if (const auto renderer = node->Get<MeshRenderer>(); renderer && renderer->mesh) {
    const MeshData& mesh = renderer->mesh->Data();
    // Undoes the root's own placement, so the drawing does not depend on where the car stands.
    const Mat4 transform = toRoot * node->WorldMatrix();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Facet& facet = facets.emplace_back();
      for (size_t corner = 0; corner < 3; ++corner) {
        const Vec3 at = transform * Vec4{mesh.vertices[mesh.indices[i + corner]], 1};
        // The nose, at -z, comes out on the right: a vertex at (1, 2, -3) becomes (3, 2, 1), with
        // x as its depth.
        facet.corners[corner] = {-at.z, at.y, at.x};
      }
      if (!mesh.colors.empty()) facet.color = mesh.colors[mesh.indices[i]];
    }
  }
  for (const Ref<Node>& child : node->ChildrenView()) {
    // A hidden child drops its whole branch. The first node is not tested, so a hidden root is
    // still drawn.
    if (child->IsActive()) CollectFacets(child, toRoot, facets);
  }
}

// Twice the signed area of the triangle, positive when it runs anticlockwise with y up: (0,0),
// (1,0), (0,1) gives 1.
float Turn(Vec2 from, Vec2 to, Vec2 point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// The nearest facet at each point.
class Sheet {
 public:
  explicit Sheet(const std::vector<Facet>& facets) {
    Bounds bounds;
    for (const Facet& facet : facets) {
      for (const Vec3& corner : facet.corners) bounds.Add(corner);
    }
    // The tighter side decides. Bounds of 4 by 1.6 allow 544 / 4 = 136 and 320 / 1.6 = 200, so the
    // scale is 136.
    scale_ = std::min((kWidth - 2 * kMargin) / bounds.Size().x, (kHeight - 2 * kMargin) / bounds.Size().y);
    origin_ = Vec2{kWidth, kHeight} / 2.f - Vec2{bounds.Centre()} * scale_;
    for (const Facet& facet : facets) Paint(facet);
  }

  // Lines are solid; between them, light paint leaves more ink than dark.
  float InkAt(int x, int y) const {
    const Point& here = At(x, y);
    // Compares the neighbours on both sides, not the point itself, so an edge inks two points and
    // comes out about one pixel wide.
    if (AreParted(At(x - kLineReach, y), At(x + kLineReach, y)) ||
        AreParted(At(x, y - kLineReach), At(x, y + kLineReach)))
      return 1;
    const float brightness = (here.color.r + here.color.g + here.color.b) / (3 * 255.f);
    return here.IsInked() ? Lerp(0.08f, 0.55f, brightness) : 0;
  }

 private:
  static bool AreParted(const Point& a, const Point& b) {
    // The outline runs where just one of the two is painted. Returning here also keeps infinite
    // depths out of the subtraction below.
    if (!a.IsInked() || !b.IsInked()) return a.IsInked() != b.IsInked();
    return std::abs(a.depth - b.depth) > kDepthStep || std::abs(Dot(a.normal, b.normal)) < kSmallestCosine;
  }

  const Point& At(int x, int y) const {
    return points_[Clamp(y, 0, kHeight - 1) * kWidth + Clamp(x, 0, kWidth - 1)];
  }

  void Paint(const Facet& facet) {
    const auto& [first, second, third] = facet.corners;
    const Vec2 a = origin_ + Vec2{first} * scale_, b = origin_ + Vec2{second} * scale_,
               c = origin_ + Vec2{third} * scale_;
    // Facets without any area leave here too, so the division by it below never meets zero.
    const float area = Turn(a, b, c);
    if (area >= 0) return;  // It faces away.
    const Vec3 normal = Normalized(Cross(second - first, third - first));
    const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int y = CeilToInt(low.y); y <= high.y; ++y) {
      for (int x = CeilToInt(low.x); x <= high.x; ++x) {
        const Vec2 at{x, y};
        // Each corner's share of the point; the three add up to 1, and one is negative outside the
        // facet. Inside, the turns are negative like the area, so the shares come out positive.
        const Vec3 weights = Vec3{Turn(b, c, at), Turn(c, a, at), Turn(a, b, at)} / area;
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        const float depth = Dot(weights, {first.z, second.z, third.z});
        if (Point& point = points_[y * kWidth + x]; depth < point.depth) point = {depth, normal, facet.color};
      }
    }
  }

  std::vector<Point> points_ = std::vector<Point>(kWidth * kHeight);
  Vec2 origin_{};
  float scale_ = 1;
};

std::map<int, std::shared_ptr<Texture>> drawings;
KV_RESETS(drawings);

}  // namespace

KV_REGISTER(CarDrawing);

Image CarDrawing::Draw(Ref<Node> root) {
  std::vector<Facet> facets;
  CollectFacets(root, glm::inverse(root->WorldMatrix()), facets);
  const Sheet sheet(facets);
  Image picture(kWidth / 2, kHeight / 2);
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) {
      const float ink =
          sheet.InkAt(x, y) + sheet.InkAt(x + 1, y) + sheet.InkAt(x, y + 1) + sheet.InkAt(x + 1, y + 1);
      picture.SetPixel(x / 2, y / 2, kWhite.WithAlpha(ink / 4));
    }
  }
  return picture;
}

void CarDrawing::OnCreate() {
  std::shared_ptr<Texture>& drawing = drawings[car];
  if (!drawing) drawing = std::make_shared<Texture>(Draw(Templates::Load(CarConfig(car).CarPath)));
  node->Get<UiImage>()->picture = drawing;
}

}  // namespace karvoss
