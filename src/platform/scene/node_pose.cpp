#include "platform/scene/node.h"

namespace karvoss {

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = Normalized(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

// Level by level rather than through the inverse matrix, so that a zero scale stays harmless.
Vec3 Node::PointToLocal(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
  Vec3 local = Inverse(localRotation_) * (inParent - localPosition_);
  for (int axis = 0; axis < 3; ++axis)
    local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
  return local;
}

void Node::RefreshWorld() const {
  Mat4 local = glm::mat4_cast(localRotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
  local[3] = Vec4{localPosition_, 1};

  const uint32_t version = world_.version + 1;
  if (const Node* parent = parent_.Readable()) {
    const WorldPose& above = parent->World();
    world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_, version};
  } else {
    world_ = {local, localRotation_, localScale_, version};
  }
  worldIsStale_ = false;
}

// A stale node has only stale descendants, so the walk can stop there. Reading a node's pose reads those
// above it, so a watched node that has been looked at since it last moved has no stale ancestor either.
void Node::MarkMoved() {
  if (std::exchange(worldIsStale_, true)) return;
  if (watchers_ > 0) ++watchedMoves_;
  for (const Ref<Node>& child : children_) {
    if (Node* readable = child.Readable()) readable->MarkMoved();
  }
}

}  // namespace karvoss
