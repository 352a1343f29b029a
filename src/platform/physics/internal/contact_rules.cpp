#include "platform/physics/internal/contact_rules.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/internal/world.h"

namespace karvoss::physics {
namespace {

constexpr float kLeastGroundUprightness = 0.5f;
constexpr float kParallelCosine = 0.99f;

class PairFilter : public btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto isFixed = [](const btBroadphaseProxy* proxy) {
      return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && !(isFixed(a) && isFixed(b));
  }
};

const Fixture* FixtureOf(const btCollisionShape* shape) {
  return static_cast<const Fixture*>(shape->getUserPointer());
}

// A triangle is a passing shape that Bullet makes of a mesh.
bool IsTriangle(const btCollisionObjectWrapper& side) {
  return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

const Fixture& FixtureOf(const btCollisionObjectWrapper& side) {
  return *FixtureOf(IsTriangle(side) ? side.getCollisionObject()->getCollisionShape()
                                     : side.getCollisionShape());
}

bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const Fixture* first = FixtureOf(a);
  const Fixture* second = FixtureOf(b);
  return !first || !second || World::Get().rules.met[first->Layer()].Contains(second->Layer());
}

// The inner edges of the ground would kick a sliding box upwards or stop it dead, so ground only ever pushes
// along its face. Steep faces are left alone: seen from above their top edge, they would be a wall.
void PushAlongFace(btManifoldPoint& point, const btCollisionObjectWrapper& triangle,
                   const btCollisionObjectWrapper& other, bool triangleIsA) {
  const auto& shape = static_cast<const btTriangleShape&>(*triangle.getCollisionShape());
  const btTransform& frame = triangle.getWorldTransform();
  btVector3 normal;
  shape.calcNormal(normal);
  normal = frame.getBasis() * normal;
  const btVector3 corner = frame * shape.m_vertices1[0];
  if (normal.dot(other.getWorldTransform().getOrigin() - corner) < 0) normal = -normal;
  if (normal.y() < kLeastGroundUprightness) return;
  // A belly that lies across a crest is rightly pushed along its own face, and can slide off.
  const btVector3 push = triangleIsA ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
  if (push.dot(other.getWorldTransform().getBasis().getColumn(1)) > kParallelCosine && push.y() > normal.y())
    return;

  const btVector3 onOther = triangleIsA ? point.m_positionWorldOnB : point.m_positionWorldOnA;
  point.m_distance1 = normal.dot(onOther - corner);
  point.m_normalWorldOnB = triangleIsA ? -normal : normal;
  const btVector3 onFace = onOther - normal * point.m_distance1;
  (triangleIsA ? point.m_positionWorldOnA : point.m_positionWorldOnB) = onFace;
  (triangleIsA ? point.m_localPointA : point.m_localPointB) = frame.invXform(onFace);
}

bool OnContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
               const btCollisionObjectWrapper* b, int, int) {
  const Fixture& first = FixtureOf(*a);
  const Fixture& second = FixtureOf(*b);
  point.m_index0 = first.Id();
  point.m_index1 = second.Id();
  point.m_combinedFriction = std::min(first.Owner().friction, second.Owner().friction);
  point.m_combinedRestitution = std::max(first.Owner().bounce, second.Owner().bounce);
  if (IsTriangle(*a)) PushAlongFace(point, *a, *b, true);
  if (IsTriangle(*b)) PushAlongFace(point, *b, *a, false);
  return true;
}

}  // namespace

void InstallContactRules(btDynamicsWorld& world) {
  static PairFilter filter;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  gContactAddedCallback = &OnContact;
  gCompoundChildShapePairCallback = &PartsMeet;
  gCompoundCompoundChildShapePairCallback = &PartsMeet;
}

}  // namespace karvoss::physics
