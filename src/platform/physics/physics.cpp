/*
 * Answers spatial queries from the World's fixtures and settings questions from its rules. Each
 * query first refreshes changed fixtures, because neither Cast nor the fixture list does so
 * itself.
 */
#include "platform/physics/physics.h"

#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/world.h"

namespace karvoss {

using physics::Fixture;
using physics::World;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers, Triggers triggers) {
  constexpr float kLongestReach = 10000;
  const Vec3 direction = Normalized(ray.direction);
  // A zero direction stays zero when normalized and can hit nothing, so Linecast between equal
  // points finds nothing either.
  if (direction == Vec3{}) return {};
  World::Get().RefreshChangedFixtures();
  // The default reach is infinite; the cap gives the ray a finite end.
  return World::Get().Cast(
      {ray.origin, direction}, std::min(reach, kLongestReach), [&](const Fixture& fixture) {
        return layers.Contains(fixture.Layer()) && (triggers == Triggers::Include || !fixture.IsTrigger());
      });
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
  return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
  const auto sphere = physics::Solid::Sphere(radius);
  const btTransform pose = physics::ToBullet(centre, kNoRotation);
  const Bounds reach = sphere->WorldBounds(pose);
  World::Get().RefreshChangedFixtures();
  std::vector<Ref<Collider>> found;
  // Fixtures are in ascending order of id, which sets the order of the result. The cheap bounds
  // check comes before the exact overlap test.
  for (const Fixture* fixture : World::Get().fixtures) {
    if (layers.Contains(fixture->Layer()) && fixture->IsNear(reach) && fixture->Overlaps(*sphere, pose)) {
      found.emplace_back(&fixture->Owner());
    }
  }
  return found;
}

Vec3 Physics::Gravity() { return World::Get().rules.gravity; }
bool Physics::LayersMeet(int a, int b) { return World::Get().rules.met.at(a).Contains(b); }

}  // namespace karvoss
