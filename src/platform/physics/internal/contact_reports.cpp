/*
 * Finds the pairs of colliders that touch after a step, compares them with those of the step
 * before, and tells both sides whether the contact began, lasted or ended. Solid contacts are read
 * from Bullet's manifolds, while trigger touches are found by sweeping the fixtures that have a
 * body. Pairs are kept by fixture id and looked up again for each delivery, because a listener may
 * hide colliders while reports are still going out.
 */
#include "platform/physics/internal/contact_reports.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/world.h"

namespace karvoss::physics {
namespace {

Vec3 ApproachVelocity(const Fixture& fixture) {
  // Scenery stands still. For a body the speed before the step is used, since the solver has
  // already worked the impact into the present one.
  return fixture.Carrier() ? fixture.Carrier()->VelocityBeforeStep() : Vec3{};
}

// Says yes to one of the two orders of a pair only: the one that begins with the fixture to be swept.
bool Leads(const Fixture& mover, const Fixture& other) {
  // Scenery is never swept itself, so the mover has to lead. Of a trigger and a solid on two
  // bodies the trigger leads; of two triggers 4 and 7, the one with id 4.
  if (!other.Carrier()) return true;
  return mover.IsTrigger() == other.IsTrigger() ? mover.Id() < other.Id() : mover.IsTrigger();
}

}  // namespace

void ContactReports::FindCollisions(World& world, std::vector<Touch>& found) {
  btDispatcher& dispatcher = *world.Dynamics().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while two shapes are merely near each other.
    if (manifold.getNumContacts() == 0) continue;
    const btManifoldPoint& point = manifold.getContactPoint(0);
    const Fixture* first = world.FindFixture(point.m_index0);
    const Fixture* second = world.FindFixture(point.m_index1);
    if (!first || !second) continue;
    // Bullet's normal on B points towards A, thus away from the second fixture as the first sees
    // it.
    found.push_back({.first = first->Id(),
                     .second = second->Id(),
                     .point = FromBullet(point.getPositionWorldOnB()),
                     .normal = FromBullet(point.m_normalWorldOnB),
                     .relativeVelocity = ApproachVelocity(*second) - ApproachVelocity(*first)});
  }
}

void ContactReports::FindTriggerTouches(World& world, std::vector<Touch>& found) {
  std::vector<Fixture*> triggers;
  std::ranges::copy_if(world.fixtures, std::back_inserter(triggers), &Fixture::IsTrigger);
  for (const Fixture* mover : world.fixtures) {
    if (!mover->Carrier()) continue;
    const Bounds reach = mover->SweptBounds();
    const LayerMask met = world.rules.met[mover->Layer()];
    // A solid needs only the triggers, as solid pairs come from the manifolds.
    for (const Fixture* other : mover->IsTrigger() ? world.fixtures : triggers) {
      if (!other->IsNear(reach) || !met.Contains(other->Layer())) continue;
      if (other->Carrier() == mover->Carrier() || !Leads(*mover, *other)) continue;
      if (const auto when = mover->FirstTouch(*other)) {
        found.push_back({.first = mover->Id(), .second = other->Id(), .trigger = true, .when = *when});
      }
    }
  }
  for (Fixture* trigger : triggers) trigger->EndSweep();
}

void ContactReports::Report(World& world) {
  std::vector<Touch> found;
  FindCollisions(world, found);
  world.RefreshFixtures();
  FindTriggerTouches(world, found);
  // A shot hears first of what it hit first.
  std::ranges::stable_sort(found, {}, [](const Touch& touch) { return std::pair(touch.when, touch.Key()); });

  std::map<Pair, Touch> ended = std::exchange(touching_, {});
  for (const Touch& touch : found) {
    // The same pair may turn up more than once; the first in the sorted order counts.
    if (!touching_.emplace(touch.Key(), touch).second) continue;
    // Erasing leaves in `ended` only what was not found again. With (1, 2) and (1, 3) before, and
    // (1, 2) and (2, 4) now, the reports are Stay for (1, 2), Enter for (2, 4) and Exit for (1,
    // 3).
    Deliver(world, touch, ended.erase(touch.Key()) ? Change::Stay : Change::Enter);
  }
  for (const auto& [key, touch] : ended) Deliver(world, touch, Change::Exit);
}

// A collider that has been hidden has lost its fixture, and gets another id when it is shown again. Once a
// report has begun both sides hear it, so that a side which vanishes on contact does not silence the other.
void ContactReports::Deliver(World& world, const Touch& touch, Change change) {
  const Fixture* first = world.FindFixture(touch.first);
  const Fixture* second = world.FindFixture(touch.second);
  if (!first || !second) return;

  struct Side {
    Ref<Collider> collider;
    Ref<Node> bodyNode;
  };
  const auto sideOf = [](const Fixture& fixture) {
    return Side{&fixture.Owner(), fixture.Carrier() ? fixture.Carrier()->Owner().node : nullptr};
  };
  const auto tell = [change](const Side& own, const Side& other, const Touch& seen) {
    Tell(*own.collider->node, seen, other.collider, change);
    // A collider on the body's own node would otherwise be told twice.
    if (own.bodyNode && own.bodyNode != own.collider->node) Tell(*own.bodyNode, seen, other.collider, change);
  };
  // Both sides are gathered before anyone is told, as the first listener may cost either collider
  // its fixture.
  const Side a = sideOf(*first), b = sideOf(*second);
  tell(a, b, touch);
  tell(b, a, touch.Reversed());
}

void ContactReports::Tell(const Node& node, const Touch& touch, Ref<Collider> other, Change change) {
  // The order must match `Change`, whose value picks the hook.
  constexpr std::array kTriggerHooks{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                     &TriggerListener::OnTriggerExit};
  constexpr std::array kCollisionHooks{&CollisionListener::OnCollisionEnter,
                                       &CollisionListener::OnCollisionStay,
                                       &CollisionListener::OnCollisionExit};
  const auto hook = static_cast<size_t>(change);
  if (!node.IsActiveInScene()) return;
  if (touch.trigger) {
    for (const auto& listener : node.GetAll<TriggerListener>()) {
      Guarded(&node, [&] { (*listener.*kTriggerHooks[hook])(other); });
    }
  } else {
    const Collision collision{other, touch.point, touch.normal, touch.relativeVelocity};
    for (const auto& listener : node.GetAll<CollisionListener>()) {
      Guarded(&node, [&] { (*listener.*kCollisionHooks[hook])(collision); });
    }
  }
}

}  // namespace karvoss::physics
