/*
 * Runs a rigid body through each step and leaves contacts and joints to Bullet. `Assemble` brings
 * Bullet's body up to date, `Accelerate` applies forces and hands over the velocities, and
 * `TakeResult` reads the outcome back into the pose. They rely on that order, since the later
 * stages work with the settings that the first stored in `make_`. Adding or removing a part takes
 * the body out of Bullet's world, and the next `Assemble` rebuilds it.
 */
#include "platform/physics/internal/body.h"

#include "platform/physics/internal/chassis.h"
#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/world.h"

namespace karvoss::physics {
namespace {

constexpr float kLightest = 1e-4f;
constexpr float kFastestTurn = 7;       // Radians per second.
constexpr float kRestingSpeed = 0.25f;  // A body that stays below this, also in turning, falls asleep.

}  // namespace

// The floor keeps divisions by mass finite, even for a mass of zero or less.
float Body::Mass() const { return std::max(owner_.mass, kLightest); }

Vec3 Body::WorldCentre() {
  const Pose& at = pose.Current(*owner_.node);
  return at.position + at.rotation * owner_.centreOfMass;
}

btTransform Body::CentreFrame(const Pose& at) const {
  return ToBullet(at.position + at.rotation * make_.centreOfMass, at.rotation);
}

Vec3 Body::Freedom(int firstBit) const {
  // One for a free axis and zero for a frozen one, to be used as a factor: with only y frozen the
  // result is (1, 0, 1).
  const auto isFree = [&](int axis) { return !(make_.constraints & firstBit << axis); };
  return {isFree(0), isFree(1), isFree(2)};
}

void Body::Enter() {
  pose.Reset(*owner_.node);
  asleep_ = false;
  World::Get().Add(*this);
}

void Body::Leave() {
  Withdraw();
  World::Get().Remove(*this);
  // What is left of the motion, pushes and goals must not carry over into the next `Enter`.
  motion = {};
  pushes = {};
  goalPosition.reset();
  goalRotation.reset();
}

void Body::Withdraw() {
  // The exchange makes repeated calls harmless, and the cleared flag bars `Assemble` from its
  // shortcut.
  if (std::exchange(inWorld_, false)) World::Get().Dynamics().removeRigidBody(simulated_.get());
}

void Body::AddPart(Fixture& part) {
  Withdraw();
  parts_.push_back(&part);
}

void Body::RemovePart(Fixture& part) {
  Withdraw();
  std::erase(parts_, &part);
}

void Body::Sleep() {
  // Comes first, because a change to the node found later would wake the body again.
  FollowNode();
  asleep_ = true;
  motion.velocity = motion.angularVelocity = {};
  pushes = {};
}

void Body::Wake() {
  asleep_ = false;
  if (simulated_) simulated_->setDeactivationTime(0);
}

void Body::FollowNode() {
  if (pose.Follow(*owner_.node)) Wake();
}

void Body::Assemble() {
  const Make make{Mass(), owner_.isKinematic, owner_.constraints, owner_.centreOfMass, owner_.inertia};
  // With the same make and no part added or removed, only the pose is brought over.
  if (inWorld_ && make == make_) {
    return simulated_->setCenterOfMassTransform(CentreFrame(pose.Current(*owner_.node)));
  }
  Withdraw();
  if (make.kinematic != make_.kinematic) Wake();
  make_ = make;
  if (!simulated_) simulated_ = std::make_shared<btRigidBody>(0.f, nullptr, nullptr);
  BuildShape();
  SetMassProperties();
  simulated_->setCenterOfMassTransform(CentreFrame(pose.Current(*owner_.node)));

  // The body carries the layers of all its parts: parts on layers 0 and 3 give the bits 1 + 8 = 9.
  uint32_t layers = 0, met = 0;
  for (const Fixture* part : parts_) {
    layers |= 1u << part->Layer();
    met |= World::Get().rules.met[part->Layer()].bits;
  }
  World::Get().Dynamics().addRigidBody(simulated_.get(), static_cast<int>(layers), static_cast<int>(met));
  inWorld_ = true;
}

void Body::BuildShape() {
  auto compound = std::make_unique<btCompoundShape>(false);
  for (const Fixture* part : parts_) {
    // Bullet places a body by its centre of mass, so each part is shifted back by it;
    // `CentreFrame` adds the same offset to the pose.
    const Pose& place = part->PoseOnBody();
    compound->addChildShape(ToBullet(place.position - make_.centreOfMass, place.rotation), &part->Shape());
  }
  shape_ = std::move(compound);
  simulated_->setCollisionShape(shape_.get());
}

void Body::SetMassProperties() {
  btVector3 inertia = ToBullet(make_.inertia);
  // Zero inertia asks for one worked out from the shape; without parts it is the mass about each
  // axis.
  if (inertia.isZero()) {
    inertia = btVector3(1, 1, 1) * make_.mass;
    if (!parts_.empty()) shape_->calculateLocalInertia(make_.mass, inertia);
  }
  simulated_->setMassProps(make_.kinematic ? 0 : make_.mass, make_.kinematic ? btVector3(0, 0, 0) : inertia);
  simulated_->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                                (make_.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
  simulated_->setFlags(0);  // No gyroscopic force.
  simulated_->setLinearFactor(ToBullet(Freedom(RigidBody::kFreezePositionX)));
  simulated_->setAngularFactor(ToBullet(Freedom(RigidBody::kFreezeRotationX)));
  simulated_->setSleepingThresholds(kRestingSpeed, kRestingSpeed);
}

void Body::Accelerate(float step) {
  velocityBeforeStep_ = motion.velocity;
  if (make_.kinematic) return Glide();
  // Keeps a body with wheels from falling asleep, as this restarts its rest time in each step.
  if (!wheels.empty()) Wake();
  simulated_->forceActivationState(asleep_ ? ISLAND_SLEEPING : ACTIVE_TAG);
  // Bullet puts a group of bodies to sleep once all of them want to.
  if (!asleep_ && simulated_->wantsSleeping()) simulated_->forceActivationState(WANTS_DEACTIVATION);
  if (!asleep_) ApplyPushes(step);
  simulated_->setLinearVelocity(ToBullet(motion.velocity));
  simulated_->setAngularVelocity(ToBullet(motion.angularVelocity));
}

void Body::ApplyPushes(float step) {
  const Vec3 freeToMove = Freedom(RigidBody::kFreezePositionX);
  const Vec3 freeToTurn = Freedom(RigidBody::kFreezeRotationX);
  motion.inverseMass = freeToMove / make_.mass;
  for (int axis = 0; axis < 3; ++axis) {
    // Clears both the row and the column of a frozen axis, so that an impulse neither turns the
    // body about it nor leaks from it into the other axes.
    motion.inverseInertia[axis] =
        FromBullet(simulated_->getInvInertiaTensorWorld()[axis]) * freeToTurn * freeToTurn[axis];
  }

  const Motion before = motion;
  const Pushes asked = std::exchange(pushes, {});
  motion.velocity += (asked.acceleration + (owner_.useGravity ? World::Get().rules.gravity : Vec3{})) * step;
  motion.angularVelocity += asked.angularAcceleration * step + motion.inverseInertia * asked.angularImpulse;
  motion.velocity *= freeToMove;
  motion.angularVelocity *= freeToTurn;
  if (!wheels.empty()) Chassis(*this, before, step).Roll();

  // Dividing slows the body without reversing it, however large the drag: 50 at a step of 0.02
  // halves the speed.
  motion.velocity /= 1 + owner_.drag * step;
  motion.angularVelocity =
      ClampLength(motion.angularVelocity / (1 + owner_.angularDrag * step), kFastestTurn);
}

// Bullet works out a kinematic body's speed from the difference between its two transforms.
void Body::Glide() {
  const Pose& from = pose.Current(*owner_.node);
  // A goal left unset holds the present value, and each goal serves one step.
  target_ = {goalPosition.value_or(from.position), goalRotation.value_or(from.rotation)};
  goalPosition.reset();
  goalRotation.reset();
  pushes = {};
  simulated_->setInterpolationWorldTransform(CentreFrame(from));
  simulated_->setWorldTransform(CentreFrame(target_));
  simulated_->forceActivationState(DISABLE_DEACTIVATION);
}

void Body::TakeResult() {
  motion.velocity = FromBullet(simulated_->getLinearVelocity());
  // Contacts and joints may have spun the body past the limit set in `ApplyPushes`.
  motion.angularVelocity = ClampLength(FromBullet(simulated_->getAngularVelocity()), kFastestTurn);
  if (make_.kinematic) return pose.StepTo(target_);

  asleep_ = !simulated_->isActive();
  const Pose from = pose.Current(*owner_.node);
  // Going through the centre of mass and back rounds, which must not make a body at rest creep.
  if (simulated_->getWorldTransform() == CentreFrame(from)) return pose.StepTo(from);
  const Quat rotation = Normalized(FromBullet(simulated_->getOrientation()));
  const Vec3 centre = FromBullet(simulated_->getCenterOfMassPosition());
  pose.StepTo(StopAtScenery(from, {centre - rotation * make_.centreOfMass, rotation}));
}

// The ground has no thickness, and small things fall further in a step than they are wide. What is followed
// is the middle of the first part's shape, which is left touching what it met: a collider's centre may put
// that well away from the body's node and its centre of mass, and a ray from either of those would meet the
// ground before the shape does.
Pose Body::StopAtScenery(const Pose& from, Pose to) {
  if (parts_.empty() || !wheels.empty()) return to;
  const Fixture& part = *parts_.front();
  const Vec3 start = from.position + from.rotation * part.PoseOnBody().position;
  const Vec3 end = to.position + to.rotation * part.PoseOnBody().position;
  // Without movement there is no direction to cast in.
  if (start == end) return to;
  const LayerMask met = World::Get().rules.met[part.Layer()];
  const auto hit =
      World::Get().Cast({start, Normalized(end - start)}, Distance(start, end), [&](const Fixture& other) {
        // Only solid scenery on a layer that the part meets can stop it; other bodies are left to
        // Bullet.
        return !other.Carrier() && !other.IsTrigger() && met.Contains(other.Layer());
      });
  if (!hit) return to;
  motion.velocity = ProjectOnPlane(motion.velocity, hit->normal);
  const float reach = part.Reach(to.rotation * part.PoseOnBody().rotation, -hit->normal);
  // Puts the middle of the shape at its reach from the surface, wherever it was heading. A floor
  // at 0, a reach of 0.5 and an end at -0.3 raise the body by 0.8.
  to.position += hit->point + hit->normal * reach - end;
  return to;
}

}  // namespace karvoss::physics
