/*
 * Keeps one collider's shape, pose and place in Bullet in step with its scene node. Refresh
 * compares the present state with the stored setup, and then does nothing, moves the static object
 * or rebuilds through Detach and Attach. The sweep methods work between the pose left by the last
 * Refresh and the point left by the last EndSweep.
 */
#include "platform/physics/internal/fixture.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/world.h"

namespace karvoss::physics {
namespace {

// A trigger that has come further than this in one step was put there and did not travel.
constexpr float kLongestSweep = 15;
constexpr int kMostSweepSamples = 128;

// Composed of local poses, so that it stays exactly the same while the body moves.
Pose PoseWithin(const Node& inner, Vec3 point, const Node& outer) {
  // The climb ends only at outer, so outer must be inner itself or one of its ancestors.
  Pose pose{point};
  for (const Node* node = &inner; node != &outer; node = &*node->Parent()) {
    pose = {node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * pose.position),
            node->LocalRotation() * pose.rotation};
  }
  // The climb leaves out outer's own scale, which a body's pose does not carry. A child at (1, 0,
  // 0) under a body scaled by 2 ends up at (2, 0, 0).
  pose.position *= outer.WorldScale();
  return pose;
}

}  // namespace

Fixture::Fixture(Collider& owner) : owner_(owner), id_(World::Get().Add(*this)) {
  owner_.node->Watch(true);
  EndSweep();
}

Fixture::~Fixture() {
  owner_.node->Watch(false);
  Detach();
  World::Get().Remove(*this);
}

// An empty setup never equals a fresh one, so the next Refresh rebuilds the shape even if the
// dimensions are unchanged.
void Fixture::Reshape() {
  setup_.reset();
  World::Get().MarkChanged();
}

// Only forces the setup to be read again. If the carrier turns out the same, the shape is kept.
void Fixture::Reconsider() {
  poseVersion_.reset();
  World::Get().MarkChanged();
}

bool Fixture::IsCurrent() const {
  const Node& node = *owner_.node;
  return setup_ && poseVersion_ == node.PoseVersion() && layer_ == node.Layer() &&
         trigger_ == owner_.isTrigger && setup_->centre == owner_.centre &&
         setup_->dimensions == owner_.Dimensions();
}

Fixture::Setup Fixture::ReadSetup() const {
  const Node& node = *owner_.node;
  Setup setup{.dimensions = owner_.Dimensions(),
              .centre = owner_.centre,
              .scale = node.WorldScale(),
              .layer = node.Layer(),
              .trigger = owner_.isTrigger};
  if (const Ref<RigidBody> body = owner_.Body(); body && body->IsRunning()) {
    setup.carrier = &Body::Of(*body);
    setup.poseOnBody = PoseWithin(node, owner_.centre, *body->node);
  }
  return setup;
}

void Fixture::Refresh() {
  if (IsCurrent()) return;
  poseVersion_ = owner_.node->PoseVersion();
  pose_ = ToBullet(Centre(), owner_.node->Rotation());
  if (const Setup setup = ReadSetup(); setup != setup_) {
    Detach();
    setup_ = setup;
    Attach();
  } else if (scenery_) {
    // The bounds are still those of the old place here, so this wakes the bodies that were resting
    // on it before it moves away.
    World::Get().WakeAround(bounds_);
    scenery_->setWorldTransform(pose_);
    World::Get().Dynamics().updateSingleAabb(scenery_.get());
  }
  if (solid_) bounds_ = solid_->WorldBounds(pose_);
}

void Fixture::Attach() {
  carrier_ = setup_->carrier;
  layer_ = setup_->layer;
  trigger_ = setup_->trigger;
  solid_ = owner_.MakeSolid(setup_->scale, carrier_ != nullptr);
  if (!solid_ || trigger_) return;
  Shape().setUserPointer(this);
  if (carrier_) return carrier_->AddPart(*this);

  scenery_ = std::make_unique<btCollisionObject>();
  scenery_->setCollisionShape(&Shape());
  scenery_->setWorldTransform(pose_);
  scenery_->setActivationState(ISLAND_SLEEPING);
  World::Get().Dynamics().addCollisionObject(scenery_.get(), static_cast<int>(1u << layer_),
                                             static_cast<int>(World::Get().rules.met[layer_].bits));
}

// Can be called repeatedly, as the solid is gone after the first time. The flag and bounds must
// still be those of the attached shape, so they are used before being cleared.
void Fixture::Detach() {
  if (solid_ && !trigger_) {
    World::Get().WakeAround(bounds_);
    if (carrier_) carrier_->RemovePart(*this);
    if (scenery_) World::Get().Dynamics().removeCollisionObject(scenery_.get());
  }
  carrier_ = nullptr;
  bounds_ = {};
  scenery_.reset();
  solid_.reset();
  setup_.reset();
}

Vec3 Fixture::Sweep() const {
  const Vec3 way = FromBullet(pose_.getOrigin()) - sweptFrom_;
  return trigger_ && carrier_ && Length(way) < kLongestSweep ? way : Vec3{};
}

Bounds Fixture::SweptBounds() const {
  const Vec3 way = Sweep();
  return {glm::min(bounds_.min, bounds_.min - way), glm::max(bounds_.max, bounds_.max - way)};
}

// The samples lie closer together than the shape is wide, so not even a sheet slips between them.
std::optional<float> Fixture::FirstTouch(const Fixture& other) const {
  const Vec3 way = Sweep();
  // With a way of 2 and an inner radius of 0.5 there are four samples, at shares 0.25, 0.5, 0.75
  // and 1. The last is the present pose, which is also the only one tested without a sweep.
  const int samples = way == Vec3{} ? 1 : Clamp(CeilToInt(Length(way) / InnerRadius()), 1, kMostSweepSamples);
  for (int sample = 1; sample <= samples; ++sample) {
    const float share = static_cast<float>(sample) / static_cast<float>(samples);
    btTransform pose = pose_;
    pose.getOrigin() -= ToBullet(way * (1 - share));
    if (other.Overlaps(*solid_, pose)) return share;
  }
  return {};
}

}  // namespace karvoss::physics
