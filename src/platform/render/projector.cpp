#include "platform/render/projector.h"

#include "platform/render/running.h"

namespace karvoss {

KV_REGISTER(Projector);

void Projector::OnEnable() { Running<Projector>::Add(this); }
void Projector::OnDisable() { Running<Projector>::Remove(this); }

bool Projector::FallsOn(Ref<Node> receiver) const {
  return !ignoreLayers.Contains(receiver->Layer()) || (receiverRoot && receiver->IsWithin(receiverRoot));
}

Mat4 Projector::BoxToWorld() const {
  const Vec3 centre = node->Position() + node->Forward() * ((nearClip + farClip) / 2);
  const Vec3 extents{orthographicSize * aspectRatio, orthographicSize, (farClip - nearClip) / 2};
  return glm::scale(glm::translate(Mat4{1}, centre) * glm::mat4_cast(node->Rotation()), extents);
}

}  // namespace karvoss
