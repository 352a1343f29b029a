#pragma once

#include "mission/managers/race_manager.h"

namespace karvoss {

class WaypointCircuit;
class WaypointProgressTracker;

// A race through traffic: cars keep coming along fixed routes, of which more open as time goes by.
class MANEndlessEvasionLevel : public MANRaceManager {
 public:
  static constexpr int IDCAR = 35;  // The traffic's row of the enemy table.

  struct WaypointObj {
    Ref<WaypointCircuit> circuit;
    float opensAfter = 0;  // Seconds of play.
    KV_RECORD(WaypointObj, circuit, opensAfter);
  };
  struct StackObjs {
    std::vector<WaypointObj> allPossible;  // While none is open, the first is used.
    KV_RECORD(StackObjs, allPossible);
  };

  std::vector<StackObjs> allStacks;

 protected:
  void OnMissionStart() override;

 private:
  Routine SendTraffic();
  Ref<WaypointCircuit> PickRoute() const;
  static Routine RemoveAtRouteEnd(Ref<WaypointProgressTracker> tracker);

  float delay_ = 3;  // Seconds between two cars.

  KV_FIELDS(MANEndlessEvasionLevel, MANBaseManager, allStacks, (_delay, delay_));
};

}  // namespace karvoss
