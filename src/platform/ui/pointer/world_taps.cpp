/*
 * Casts a ray from the camera beside it through the tapped pixel and returns the node of the
 * collider that it hits, if any.
 */
#include "platform/ui/pointer/world_taps.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace karvoss {

KV_REGISTER(WorldTaps);

Ref<Node> WorldTaps::NodeAt(Vec2 pixel) const {
  const Ref<Camera> camera = node->Get<Camera>();
  const std::optional<RayHit> hit =
      Physics::Raycast(camera->ScreenPointToRay(pixel), camera->farClip, layers, Triggers::Include);
  return hit ? hit->collider->node : Ref<Node>{};
}

}  // namespace karvoss
