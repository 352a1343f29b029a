#include "platform/physics/internal/world.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/contact_rules.h"
#include "platform/scene/frames.h"

namespace karvoss::physics {
namespace {

constexpr float kSlowestBounce = 1;  // Units per second.
constexpr float kRestingGap = 0.05f;

// Made on first use. It is not freed at exit, when Bullet would still visit the objects left in it.
World* theWorld = nullptr;
KV_ON_RESET([] { delete std::exchange(theWorld, nullptr); });

// Step hooks work with the simulated poses; frame hooks and the picture get the blended ones.
void ShowSimulatedPoses() {
  if (theWorld) theWorld->Show(1);
}
void Simulate() {
  if (theWorld) theWorld->Step();
}
void ShowBlendedPoses() {
  if (theWorld) theWorld->Show(Time::PhysicsBlend());
}
KV_SYSTEM(Phase::BeforePhysics, &ShowSimulatedPoses);
KV_SYSTEM(Phase::Physics, &Simulate);
KV_SYSTEM(Phase::AfterPhysics, &ShowBlendedPoses);

}  // namespace

World& World::Get() {
  if (!theWorld) theWorld = new World;
  return *theWorld;
}

World::World() {
  dynamics_.setGravity({0, 0, 0});  // The bodies add it themselves.
  dynamics_.setForceUpdateAllAabbs(false);
  dynamics_.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  // Overlaps are undone without adding speed, so that things come to rest.
  dynamics_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  InstallContactRules(dynamics_);
}

void World::Add(Body& body) {
  bodies_.push_back(&body);
  for (Fixture* fixture : fixtures) {
    if (fixture->Owner().node->IsWithin(body.Owner().node)) fixture->Reconsider();
  }
}

void World::Remove(Body& body) {
  std::erase(bodies_, &body);
  MarkChanged();
  for (Fixture* fixture : fixtures) {
    if (fixture->Carrier() == &body) fixture->Detach();
  }
}

int World::Add(Fixture& fixture) {
  fixtures.push_back(&fixture);
  MarkChanged();
  return ++lastFixtureId_;
}

void World::Remove(Fixture& fixture) {
  std::erase(fixtures, &fixture);
  MarkChanged();
}

const Fixture* World::FindFixture(int id) const {
  const auto found = std::ranges::lower_bound(fixtures, id, {}, &Fixture::Id);
  return found != fixtures.end() && (*found)->Id() == id ? *found : nullptr;
}

// Whatever changes while the fixtures catch up is left for the next refresh to look at.
void World::RefreshFixtures() {
  const Changes before = Now();
  for (Fixture* fixture : fixtures) fixture->Refresh();
  refreshed_ = before;
}

void World::RefreshChangedFixtures() {
  if (refreshed_ != Now()) RefreshFixtures();
}

void World::WakeAround(const Bounds& place) {
  const Bounds around{place.min - kRestingGap, place.max + kRestingGap};
  for (const Fixture* fixture : fixtures) {
    if (fixture->Carrier() && fixture->IsNear(around)) fixture->Carrier()->Wake();
  }
}

std::optional<RayHit> World::Cast(const Ray& ray, float reach,
                                  FunctionRef<bool(const Fixture&)> counts) const {
  const Bounds span{glm::min(ray.origin, ray.At(reach)), glm::max(ray.origin, ray.At(reach))};
  std::optional<RayHit> nearest;
  for (const Fixture* fixture : fixtures) {
    if (!fixture->IsNear(span) || !counts(*fixture)) continue;
    if (const auto hit = fixture->Cast(ray, reach)) {
      reach = hit->distance;
      nearest = RayHit{&fixture->Owner(), ray.At(reach), hit->normal, reach};
    }
  }
  return nearest;
}

void World::Show(float blend) {
  for (Body* body : bodies_) body->FollowNode();
  for (Body* body : bodies_) body->Show(blend);
}

void World::Step() {
  Show(1);
  RefreshFixtures();
  for (Body* body : bodies_) body->Assemble();
  for (const Ref<Joint>& joint : joints) joint->Prepare();
  for (Body* body : bodies_) body->Accelerate(Time::kPhysicsStep);
  dynamics_.stepSimulation(Time::kPhysicsStep, 0);
  for (Body* body : bodies_) body->TakeResult();
  Show(1);
  reports_.Report(*this);
}

}  // namespace karvoss::physics
