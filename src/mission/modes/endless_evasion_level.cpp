/*
 * Sends one car after another into the race and takes each away near the end of its route.
 * SendTraffic waits, picks a route, spawns a car at the route's node and starts a separate
 * RemoveAtRouteEnd for it. The sending loop therefore doesn't wait for a car to finish, and
 * several can be on the road together.
 */
#include "mission/modes/endless_evasion_level.h"

#include "platform/maths/random.h"
#include "platform/waypoints/waypoint_circuit.h"
#include "vehicles/enemies/spawner_manager.h"
#include "vehicles/enemies/waypoint_car.h"

namespace karvoss {
namespace {

constexpr float kVanishesBeforeEnd = 10;  // Units.

}  // namespace

KV_REGISTER(MANEndlessEvasionLevel);

void MANEndlessEvasionLevel::OnMissionStart() {
  MANRaceManager::OnMissionStart();
  Start(SendTraffic());
}

// Traffic comes only while the race is under way; the cars already out finish their routes.
Routine MANEndlessEvasionLevel::SendTraffic() {
  while (true) {
    co_await Seconds(delay_);
    if (!IsUnderWay()) co_return;
    const Ref<WaypointCircuit> route = PickRoute();
    const Ref<CONEnemyControllerWaypoint> car =
        MANSpawnerManager::SpawnWaypointCar(IDCAR, route->node->Position());
    car->waypoint->circuit = route;
    Start(RemoveAtRouteEnd(car->waypoint));
  }
}

Ref<WaypointCircuit> MANEndlessEvasionLevel::PickRoute() const {
  // at() throws on an empty list, so allStacks and the chosen group each need at least one entry.
  const std::vector<WaypointObj>& group = allStacks.at(Random::Range(0, int(allStacks.size()))).allPossible;
  std::vector<Ref<WaypointCircuit>> open;
  for (const WaypointObj& route : group) {
    if (route.opensAfter < TimeElapsed()) open.push_back(route.circuit);
  }
  return open.empty() ? group.at(0).circuit : open[Random::Range(0, int(open.size()))];
}

Routine MANEndlessEvasionLevel::RemoveAtRouteEnd(Ref<WaypointProgressTracker> tracker) {
  // On a 500-unit route the car goes at 490; one switched off earlier ends the wait too.
  const float end = tracker->circuit->FullDistance() - kVanishesBeforeEnd;
  while (tracker->node->IsActive() && tracker->progressDistance < end) co_await EndOfFrame();
  tracker->node->SetActive(false);
}

}  // namespace karvoss
