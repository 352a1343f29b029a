#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace karvoss {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
};

enum class Triggers { Skip, Include };

// Questions to the physical world. They see colliders where their nodes are, and on the layers that they are
// on, at the moment of asking; a change to a collider's own fields shows from the next physics step.
class Physics {
 public:
  // The nearest hit. The direction may have any length. Colliders that the ray starts inside are ignored.
  static std::optional<RayHit> Raycast(const Ray& ray, float reach = kInfinity,
                                       LayerMask layers = LayerMask::All(),
                                       Triggers triggers = Triggers::Skip);
  static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                        Triggers triggers = Triggers::Skip);
  // Triggers included, in the order in which the colliders were switched on.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius,
                                                  LayerMask layers = LayerMask::All());

  // Both come from Physics.json.
  static Vec3 Gravity();
  static bool LayersMeet(int a, int b);
};

}  // namespace karvoss
