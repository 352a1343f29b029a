/*
 * Small scenery components that work on their own node each frame or physics step: they follow a
 * route, spin, face the camera, lag behind or aim an explosion. They don't depend on one another.
 * Most scale their speed by the frame time, while the kinematic spin advances by a fixed angle per
 * step.
 */
#include "mission/scenery/movers.h"

#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/waypoints/waypoint_circuit.h"
#include "vehicles/weapons/explosion_center.h"

namespace karvoss {

KV_REGISTER(ObjectFollowerWaypoint, RotationComponent, FixedRotation, ACTBillboard, CONMoveInertia,
            ExplosionToCamera);

void ObjectFollowerWaypoint::OnFrame() {
  const RoutePoint point = waypoint->PointAt(distance_);
  node->SetPosition(point.position);
  node->SetRotation(Slerp(node->Rotation(), LookRotation(point.direction), Time::Delta() * speedRotation));
  // Advanced after the node is placed, so the first frame shows the very start of the route.
  distance_ += Time::Delta() * speed;
}

void RotationComponent::OnPhysicsStep() {
  if (!isRotating) return;
  RigidBody& body = *node->Get<RigidBody>();
  const Vec3 aboutWorld = kForward * angularVelocity;
  const Vec3 aboutOwn = node->Forward() * angularVelocity;
  if (body.isKinematic) {
    // Multiplying on the right turns about the body's own axes, so plain forward means its own z
    // here. SetAngularVelocity below takes a world vector, which is why the two choices are
    // swapped.
    body.MoveRotation(body.Rotation() * FromEuler(localRotation ? aboutWorld : aboutOwn));
  } else {
    body.SetAngularVelocity(localRotation ? aboutOwn : aboutWorld);
  }
}

void ACTBillboard::OnCreate() {
  if (autoInit) {
    m_Camera = Camera::Main();
    amActive = true;
  }
  myContainer_ = Node::Create("GRP_" + node->name);
  myContainer_->SetPosition(node->Position());
  // The node leaves its former parent for the container. OnFrame turns the container alone, so the
  // node keeps a rotation of its own within it.
  node->SetParent(myContainer_);
}

void ACTBillboard::OnFrame() {
  if (amActive && m_Camera) myContainer_->SetRotation(m_Camera->node->Rotation());
}

void CONMoveInertia::OnEnable() {
  // Starting from the current pose avoids a lag left over from where the object was last enabled.
  position_ = node->Position();
  rotation_ = node->Rotation();
}

void CONMoveInertia::OnLateFrame() {
  // At 0.02 seconds a frame and a speed of 10, a fifth of the gap closes each frame.
  position_ = Lerp(position_, node->Position(), Time::Delta() * speedFollow_);
  rotation_ = Slerp(rotation_, node->Rotation(), Time::Delta() * speedFollow_);
  // The offset is in the node's local axes, and the matrix becomes the identity once the lagging
  // pose has caught up.
  const Mat4 lag = glm::translate(Mat4(1), node->DirectionToLocal(position_ - node->Position())) *
                   glm::mat4_cast(rotation_ * Inverse(node->Rotation()));
  node->Get<MeshRenderer>()->OwnMaterial().SetMatrix("_LastPos", lag);
}

void ExplosionToCamera::OnFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  ExplosionCenter& explosion = *node->Get<ExplosionCenter>();
  explosion.useCustomTransform = true;
  // The centre moves a quarter of the radius away from the camera: a radius of 8 puts it 2 units
  // behind the node.
  explosion.transformation =
      node->Position() - Normalized(camera->node->Position() - node->Position()) * explosion.radius / 4.f;
}

}  // namespace karvoss
