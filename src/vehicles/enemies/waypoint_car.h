#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class CONVehicleController;
class WaypointProgressTracker;

// Steers the car on its node after a tracker's target point, at full throttle.
class CONEnemyControllerWaypoint : public Component {
 public:
  Ref<WaypointProgressTracker> waypoint;
  Ref<CONVehicleController> Vehicle;  // Found at creation.

  void OnCreate() override;
  void OnFrame() override;

  KV_FIELDS(CONEnemyControllerWaypoint, Component, waypoint);
};

}  // namespace karvoss
