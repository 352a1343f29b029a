#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/internal/contact_reports.h"
#include "platform/physics/internal/fixture.h"
#include "platform/physics/internal/rules.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"

namespace karvoss::physics {

// Everything physical that is running, and the step that moves it.
class World {
 public:
  static World& Get();
  World();

  const Rules rules = Rules::Load();
  std::vector<Fixture*> fixtures;  // In ascending order of their ids.
  std::vector<Ref<Joint>> joints;

  btDiscreteDynamicsWorld& Dynamics() { return dynamics_; }

  void Add(Body& body);
  void Remove(Body& body);
  // Returns the fixture's id; none is used twice.
  int Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  const Fixture* FindFixture(int id) const;
  void RefreshFixtures();
  // The same, unless no fixture, its node or its collider's layer has changed since the last refresh. A
  // change to a collider's other fields alone waits for the next step.
  void RefreshChangedFixtures();
  // For a change that the nodes' moves do not show.
  void MarkChanged() { ++changes_; }
  // Wakes whatever may have been lying on something that was there.
  void WakeAround(const Bounds& place);

  // The direction has length 1. Refreshing the fixtures is up to the caller.
  std::optional<RayHit> Cast(const Ray& ray, float reach, FunctionRef<bool(const Fixture&)> counts) const;

  void Step();
  // Puts the nodes between the poses of the last two steps.
  void Show(float blend);

 private:
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::vector<Body*> bodies_;
  ContactReports reports_;
  int lastFixtureId_ = 0;
  // Of the changes that a refresh catches up with, as of the last.
  struct Changes {
    uint64_t moves = 0;
    uint64_t others = 0;
    bool operator==(const Changes&) const = default;
  };
  Changes Now() const { return {Node::WatchedMoves(), changes_}; }
  uint64_t changes_ = 0;
  std::optional<Changes> refreshed_;
};

}  // namespace karvoss::physics
