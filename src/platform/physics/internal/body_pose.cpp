/*
 * Tracks a body's last two simulated poses and what its node was last made to show. The node's
 * version reveals writes by others, which `Follow` folds into both poses; `Current` does so before
 * it answers. `Show` blends the two poses onto the node and remembers the result, so that its own
 * write is not taken for somebody else's.
 */
#include "platform/physics/internal/body_pose.h"

namespace karvoss::physics {

void BodyPose::Remember(const Node& node) {
  shown_ = {node.Position(), node.Rotation()};
  shownLocal_ = {node.LocalPosition(), node.LocalRotation()};
  shownVersion_ = node.PoseVersion();
}

void BodyPose::Reset(const Node& node) {
  Remember(node);
  current_ = previous_ = shown_;
}

// A write to the node itself is a teleport. A move of its parent shifts both poses and so keeps the part of
// the motion that the node has not shown yet.
bool BodyPose::Follow(const Node& node) {
  if (node.PoseVersion() == shownVersion_) return false;
  if (node.LocalPosition() != shownLocal_.position) {
    current_.position = previous_.position = node.Position();
  } else {
    // With 5 simulated and 4.9 shown, a parent's move by 10 gives 15 and not 14.9.
    current_.position += node.Position() - shown_.position;
    previous_.position += node.Position() - shown_.position;
  }
  if (node.LocalRotation() != shownLocal_.rotation) {
    current_.rotation = previous_.rotation = node.Rotation();
  } else if (node.Rotation() != shown_.rotation) {
    const Quat turn = node.Rotation() * Inverse(shown_.rotation);
    current_.rotation = Normalized(turn * current_.rotation);
    previous_.rotation = Normalized(turn * previous_.rotation);
  }
  Remember(node);
  return true;
}

const Pose& BodyPose::Current(const Node& node) {
  Follow(node);
  return current_;
}

void BodyPose::JumpTo(Node& node, Vec3 position) {
  node.SetPosition(position);
  Follow(node);
  // `Follow` finds no teleport when the node already stood at this position, while the simulated
  // pose may be elsewhere.
  current_.position = previous_.position = position;
}

void BodyPose::JumpTo(Node& node, Quat rotation) {
  node.SetRotation(rotation);
  Follow(node);
  current_.rotation = previous_.rotation = rotation;
}

void BodyPose::Show(Node& node, float blend) {
  // From 4 to 6, a blend of 0.25 shows 4.5.
  const Pose wanted = blend >= 1 || previous_ == current_
                          ? current_
                          : Pose{Lerp(previous_.position, current_.position, blend),
                                 Lerp(previous_.rotation, current_.rotation, blend)};
  if (wanted == shown_ && node.PoseVersion() == shownVersion_) return;
  node.SetPosition(wanted.position);
  node.SetRotation(wanted.rotation);
  Remember(node);
}

}  // namespace karvoss::physics
