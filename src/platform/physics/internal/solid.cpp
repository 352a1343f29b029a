/*
 * Builds Bullet shapes at their final size and answers ray, overlap and extent queries on them
 * directly, without a Bullet world. Cast brings the ray into the shape's frame and Overlaps brings
 * one shape into the other's, and each then picks a test by the kind of shape. A solid made of
 * triangles also owns the mesh data that its shape reads.
 */
#include "platform/physics/internal/solid.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/internal/conversions.h"

namespace karvoss::physics {
namespace {

// An object scaled to nothing keeps a shape of this half size.
constexpr float kSmallestExtent = 0.001f;
constexpr float kHullMargin = 0.02f;
constexpr float kSmallestTriangle = 1e-12f;

// The distance search works on the cores of the shapes; their margins make up the rest.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
  // Distance returns false both when the cores intersect and when the search fails, and the status
  // tells these apart. Otherwise the gap is compared with the margins: two spheres of radius 1
  // with centres 1.5 apart overlap, since their cores are points and 1.5 is less than 2.
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result)) {
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  return result.distance < a.getMargin() + b.getMargin();
}

// Receives triangles in the mesh's own frame, so the pose given must be relative to the mesh.
class TriangleOverlap : public btTriangleCallback {
 public:
  TriangleOverlap(const btConvexShape& shape, const btTransform& pose) : shape_(shape), pose_(pose) {}

  void processTriangle(btVector3* corners, int, int) override {
    // Bullet keeps handing over triangles after a hit, so the rest are skipped here.
    if (found) return;
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would give the triangle a thickness and report a touch too early.
    triangle.setMargin(0);
    found = ConvexOverlap(shape_, pose_, triangle, btTransform::getIdentity());
  }

  bool found = false;

 private:
  const btConvexShape& shape_;
  btTransform pose_;
};

bool MeshOverlap(const btConcaveShape& mesh, const btConvexShape& shape, const btTransform& poseInMesh) {
  btVector3 low, high;
  shape.getAabb(poseInMesh, low, high);
  TriangleOverlap search(shape, poseInMesh);
  mesh.processAllTriangles(&search, low, high);
  return search.found;
}

// Boxes are cast exactly: the general convex cast gives rough normals on something as long as a road.
std::optional<Solid::Hit> CastBox(Vec3 extents, const Ray& ray, float reach) {
  // The ray is inside the box between the last near face it crosses and the first far face. With
  // half extents of 1, an origin of (-5, 0, 0) and direction (1, 0, 0), entry is 4, exit is 6 and
  // the normal is (-1, 0, 0). A reach of 3 caps the exit at 3, so the ray misses.
  Solid::Hit entry{.distance = -kInfinity};
  float exit = reach;
  for (int axis = 0; axis < 3; ++axis) {
    const float along = ray.direction[axis];
    // A ray parallel to these faces would divide by zero. It either lies outside them for good or
    // is not limited by them.
    if (along == 0) {
      if (std::abs(ray.origin[axis]) > extents[axis]) return {};
      continue;
    }
    const float farFace = Sign(along) * extents[axis];
    const float toNearFace = (-farFace - ray.origin[axis]) / along;
    exit = std::min(exit, (farFace - ray.origin[axis]) / along);
    if (toNearFace > entry.distance) {
      entry = {.distance = toNearFace};
      entry.normal[axis] = -Sign(along);
    }
  }
  // A negative entry means that the ray starts inside the box or has it behind.
  if (entry.distance < 0 || entry.distance > exit) return {};
  return entry;
}

std::optional<Solid::Hit> CastAnyShape(btCollisionShape& shape, const Ray& ray, float reach) {
  const btTransform from = ToBullet(ray.origin, kNoRotation);
  const btTransform to = ToBullet(ray.At(reach), kNoRotation);
  const btTransform& here = btTransform::getIdentity();
  // A ball of no radius stands for the start of the ray, so that starting inside a convex shape is
  // a miss, as in CastBox. A mesh has no such test.
  if (shape.isConvex() && ConvexOverlap(btSphereShape(0), from, static_cast<btConvexShape&>(shape), here)) {
    return {};
  }
  btCollisionObject object;
  object.setCollisionShape(&shape);
  btCollisionWorld::ClosestRayResultCallback closest(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, &shape, here, closest);
  if (!closest.hasHit()) return {};
  return Solid::Hit{closest.m_closestHitFraction * reach, Normalized(FromBullet(closest.m_hitNormalWorld))};
}

// Bullet meets a body's parts only with what their bounds touch. The ground's bounds have no height, so a
// part that the solver has left a hair above it would lose its contact and fall for a step: the mesh reaches
// as far up and down as a contact lasts.
class MeshShape : public btBvhTriangleMeshShape {
 public:
  using btBvhTriangleMeshShape::btBvhTriangleMeshShape;

  void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
    ExactBounds(pose, low, high);
    low -= btVector3(1, 1, 1) * gContactBreakingThreshold;
    high += btVector3(1, 1, 1) * gContactBreakingThreshold;
  }
  void ExactBounds(const btTransform& pose, btVector3& low, btVector3& high) const {
    btBvhTriangleMeshShape::getAabb(pose, low, high);
  }
};

}  // namespace

// Defined here because the header only declares the mesh interface, and destroying it needs the
// full type.
Solid::Solid() = default;
Solid::~Solid() = default;

std::unique_ptr<Solid> Solid::Of(std::unique_ptr<btCollisionShape> shape) {
  std::unique_ptr<Solid> solid(new Solid);
  solid->shape_ = std::move(shape);
  return solid;
}

std::unique_ptr<Solid> Solid::Box(Vec3 size) {
  // A mirrored or flat size still gives a valid box: (4, -2, 0) becomes half extents of (2, 1,
  // 0.001).
  return Of(std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size) * 0.5f, Vec3{kSmallestExtent}))));
}

std::unique_ptr<Solid> Solid::Sphere(float radius) {
  return Of(std::make_unique<btSphereShape>(std::max(radius, kSmallestExtent)));
}

std::unique_ptr<Solid> Solid::Hull(std::span<const Vec3> points) {
  if (points.empty()) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  // Passing false puts off the bounds until all points are in, so the single recalculation below
  // must follow.
  for (Vec3 point : points) hull->addPoint(ToBullet(point), false);
  hull->recalcLocalAabb();
  return Of(std::move(hull));
}

std::unique_ptr<Solid> Solid::Triangles(std::span<const Vec3> vertices, std::span<const int> indices) {
  auto mesh = std::make_unique<btTriangleMesh>();
  // An incomplete last triple is ignored: seven indices give two triangles. The indices must lie
  // within the vertices.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
    // The cross product is twice the triangle's area in length, and near zero it yields no
    // dependable normal.
    if (LengthSquared(Cross(b - a, c - a)) > kSmallestTriangle) {
      mesh->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    }
  }
  if (mesh->getNumTriangles() == 0) return nullptr;
  auto solid = Of(std::make_unique<MeshShape>(mesh.get(), true));
  // The shape only points to the mesh data. Members are destroyed in reverse order, so mesh_ must
  // stay declared before shape_ to outlive it.
  solid->mesh_ = std::move(mesh);
  return solid;
}

Bounds Solid::WorldBounds(const btTransform& pose) const {
  btVector3 low, high;
  // Queries need the true bounds and not the widened ones that Bullet gets. Only Triangles sets
  // mesh_, and it always makes a MeshShape, so the cast holds.
  if (mesh_) {
    static_cast<const MeshShape&>(*shape_).ExactBounds(pose, low, high);
  } else {
    shape_->getAabb(pose, low, high);
  }
  return {FromBullet(low), FromBullet(high)};
}

float Solid::InnerRadius() const {
  const Vec3 extents = WorldBounds(btTransform::getIdentity()).Extents();
  return std::min({extents.x, extents.y, extents.z});
}

float Solid::Reach(Quat rotation, Vec3 direction) const {
  // Only convex shapes can give their farthest point along a direction, so a mesh falls back on
  // its inner radius.
  if (!shape_->isConvex()) return InnerRadius();
  const btVector3 along = ToBullet(Inverse(rotation) * direction);
  return static_cast<const btConvexShape&>(*shape_).localGetSupportingVertex(along).dot(along);
}

std::optional<Solid::Hit> Solid::Cast(const btTransform& pose, const Ray& ray, float reach) const {
  // A vector times the basis is turned by its inverse. The pose has no scale, so distances carry
  // over and only the normal has to be turned back.
  const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                  FromBullet(ToBullet(ray.direction) * pose.getBasis())};
  std::optional<Hit> hit =
      shape_->getShapeType() == BOX_SHAPE_PROXYTYPE
          ? CastBox(FromBullet(static_cast<btBoxShape&>(*shape_).getHalfExtentsWithMargin()), local, reach)
          : CastAnyShape(*shape_, local, reach);
  if (hit) hit->normal = FromBullet(pose.getBasis() * ToBullet(hit->normal));
  return hit;
}

bool Solid::Overlaps(const btTransform& pose, const Solid& other, const btTransform& otherPose) const {
  // The test needs a convex shape first, so a mesh swaps places with a convex other. Checking the
  // other beforehand keeps two meshes from swapping for ever.
  if (!shape_->isConvex()) return other.shape_->isConvex() && other.Overlaps(otherPose, *this, pose);
  const auto& convex = static_cast<const btConvexShape&>(*shape_);
  // Working in the other's frame keeps the numbers small however far along the track the two are.
  const btTransform relative = otherPose.inverseTimes(pose);
  if (other.shape_->isConvex()) {
    return ConvexOverlap(convex, relative, static_cast<const btConvexShape&>(*other.shape_),
                         btTransform::getIdentity());
  }
  return MeshOverlap(static_cast<const btConcaveShape&>(*other.shape_), convex, relative);
}

}  // namespace karvoss::physics
