/*
 * Measures node trees by collecting one box per mesh or collider, joining them and taking the
 * result into the node's space, and compares or limits angles in degrees with wrap-around.
 */
#include "core/helpers/geometry.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace karvoss::geometry {
namespace {

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;

Bounds EnclosingInSpaceOf(const Node& object, const std::vector<Bounds>& boxes) {
  if (boxes.empty()) return {};
  Bounds all = boxes.front();
  for (const Bounds& box : boxes) all.Add(box);
  return all.Transformed(glm::inverse(object.WorldMatrix()));
}

float Degrees(float across, float along) { return std::atan2(across, along) * kRadiansToDegrees; }

}  // namespace

Bounds GetLocalIntersects(Ref<Node> object) {
  std::vector<Bounds> boxes;
  for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>()) {
    if (renderer->mesh)
      boxes.push_back(
          renderer->mesh->LocalBounds().Transformed(glm::translate(Mat4{1}, renderer->node->Position())));
  }
  return EnclosingInSpaceOf(*object, boxes);
}

// Both the boxes and the node's matrix are read while the node stands unturned, so the local
// rotation may only be put back after the joined box is computed.
Bounds GetLocalIntersectsPhys(Ref<Node> object) {
  const Quat rotation = object->LocalRotation();
  object->SetRotation(kNoRotation);
  std::vector<Bounds> boxes;
  for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>())
    boxes.push_back(collider->WorldBounds());
  const Bounds all = EnclosingInSpaceOf(*object, boxes);
  object->SetLocalRotation(rotation);
  return all;
}

float GetSignedAngleZ(Quat a, Quat b) {
  const Vec3 from = a * kForward;
  const Vec3 to = b * kForward;
  return DeltaAngle(Degrees(from.x, from.z), Degrees(to.x, to.z));
}

float GetSignedAngleY(Quat a, Quat b) {
  const Vec3 from = a * kUp;
  const Vec3 to = b * kUp;
  return DeltaAngle(Degrees(from.x, from.y), Degrees(to.x, to.y) - kQuarterTurn);
}

// A full turn is added when min is above zero and subtracted when zero lies between the limits;
// otherwise this is a plain clamp. With limits -30 and 30, 350 becomes -10. With 300 and 350, 10
// becomes 370, still outside and 20 from 350 but 70 from 300, so 350 is returned.
float ClampAngle(float angle, float min, float max) {
  const auto outside = [&] { return angle < min || angle > max; };
  const float turn = min > 0 ? kFullTurn : min < 0 && max > 0 ? -kFullTurn : 0;
  if (turn == 0 || !outside()) return Clamp(angle, min, max);
  angle += turn;
  if (!outside()) return angle;
  return std::abs(DeltaAngle(angle, min)) < std::abs(DeltaAngle(angle, max)) ? min : max;
}

}  // namespace karvoss::geometry
