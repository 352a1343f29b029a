#pragma once

#include <memory>
#include <optional>

#include <btBulletCollisionCommon.h>

#include "platform/physics/collider.h"
#include "platform/physics/internal/body_pose.h"
#include "platform/physics/internal/solid.h"

namespace karvoss::physics {

class Body;

// A running collider's place in the world. A solid one is also known to Bullet, as a part of its body or as
// a static object; triggers and queries need only what is here.
class Fixture {
 public:
  explicit Fixture(Collider& owner);
  ~Fixture();

  // Catches up with the collider and its node. The readings below are as of the last call.
  void Refresh();
  void Reshape();
  // For when a body is switched on or off, which may change the one that this belongs to.
  void Reconsider();
  void Detach();

  int Id() const { return id_; }
  Collider& Owner() const { return owner_; }
  Body* Carrier() const { return carrier_; }
  int Layer() const { return layer_; }
  bool IsTrigger() const { return trigger_; }
  const Pose& PoseOnBody() const { return setup_->poseOnBody; }
  btCollisionShape& Shape() const { return solid_->Shape(); }
  float InnerRadius() const { return solid_->InnerRadius(); }
  float Reach(Quat rotation, Vec3 direction) const { return solid_->Reach(rotation, direction); }
  const Bounds& WorldBounds() const { return bounds_; }

  bool IsNear(const Bounds& other) const {
    return bounds_.min.x <= other.max.x && other.min.x <= bounds_.max.x && bounds_.min.y <= other.max.y &&
           other.min.y <= bounds_.max.y && bounds_.min.z <= other.max.z && other.min.z <= bounds_.max.z;
  }
  bool Overlaps(const Solid& solid, const btTransform& pose) const {
    return solid.Overlaps(pose, *solid_, pose_);
  }
  std::optional<Solid::Hit> Cast(const Ray& ray, float reach) const {
    return solid_->Cast(pose_, ray, reach);
  }

  // A trigger on a body covers the whole way it has come since `EndSweep`. `FirstTouch` gives the share of
  // that way at which it met the other.
  Bounds SweptBounds() const;
  std::optional<float> FirstTouch(const Fixture& other) const;
  void EndSweep() { sweptFrom_ = Centre(); }

 private:
  // What the shape and its place in Bullet's world were made from.
  struct Setup {
    Vec3 dimensions{};
    Vec3 centre{};
    Vec3 scale{};
    Pose poseOnBody;
    Body* carrier = nullptr;
    int layer = 0;
    bool trigger = false;

    bool operator==(const Setup&) const = default;
  };

  bool IsCurrent() const;
  Setup ReadSetup() const;
  Vec3 Centre() const { return owner_.node->PointToWorld(owner_.centre); }
  Vec3 Sweep() const;
  void Attach();

  Bounds bounds_;  // Empty without a shape.
  Body* carrier_ = nullptr;
  int layer_ = 0;
  bool trigger_ = false;

  Collider& owner_;
  int id_;
  std::optional<Setup> setup_;
  std::optional<uint32_t> poseVersion_;
  std::unique_ptr<Solid> solid_;
  std::unique_ptr<btCollisionObject> scenery_;
  btTransform pose_ = btTransform::getIdentity();
  Vec3 sweptFrom_{};
};

}  // namespace karvoss::physics
