/*
 * Each frame aims a car at the target point of its tracker, which must be set before the first
 * frame.
 */
#include "vehicles/enemies/waypoint_car.h"

#include "platform/waypoints/waypoint_circuit.h"
#include "vehicles/driving/vehicle_controller.h"

namespace karvoss {

KV_REGISTER(CONEnemyControllerWaypoint);

void CONEnemyControllerWaypoint::OnCreate() { Vehicle = node->Get<CONVehicleController>(); }

void CONEnemyControllerWaypoint::OnFrame() {
  const Vec3 goal = waypoint->Target();
  Vehicle->useStabilizingZ = false;
  // Perpendicular to the way to the goal, and level because the cross product drops the height: a
  // goal straight along +x gives (0, 0, 1).
  Vehicle->SetDirVectored(Cross(-kUp, Normalized(goal - node->Position())));
  Vehicle->targetZPosition = goal.z;
  Vehicle->Accelerate(1);
}

}  // namespace karvoss
