#pragma once

#include "platform/scene/node.h"

namespace karvoss::physics {

struct Pose {
  Vec3 position{};
  Quat rotation = kNoRotation;

  bool operator==(const Pose&) const = default;
};

// A body's simulated pose, and the bookkeeping that tells our own writes to its node from everybody else's.
class BodyPose {
 public:
  void Reset(const Node& node);
  // Takes over what others have done to the node. Returns whether there was anything.
  bool Follow(const Node& node);
  const Pose& Current(const Node& node);

  void JumpTo(Node& node, Vec3 position);
  void JumpTo(Node& node, Quat rotation);
  void StepTo(const Pose& next) { previous_ = std::exchange(current_, next); }
  // Puts the node between the poses of the last two steps.
  void Show(Node& node, float blend);

 private:
  void Remember(const Node& node);

  Pose current_;
  Pose previous_;
  Pose shown_;
  Pose shownLocal_;
  uint32_t shownVersion_ = 0;
};

}  // namespace karvoss::physics
