/*
 * Turns a distance along a circuit into a position and direction, and tracks how far a node has
 * come. Distances are summed over the straight legs between corners, while positions lie on a
 * spline through them.
 */
#include "platform/waypoints/waypoint_circuit.h"

namespace karvoss {
namespace {

// Passes through b and c, with the slopes that their neighbours suggest.
Vec3 Spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  // Gives b at t = 0 and c at t = 1, so neighbouring legs meet.
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

KV_REGISTER(WaypointCircuit, WaypointProgressTracker);

Vec3 WaypointCircuit::Corner(int index) const {
  const int count = int(points.size());
  if (count < 2) throw Failure("a circuit needs two points");
  // Legs ask for corners from -1 to count + 1: with four points, -1 wraps to 3 and 5 to 1.
  if (closed) return node->PointToWorld(points[(index + count) % count]);
  // Beyond the ends the route is mirrored, so that it leaves them in a straight line.
  if (index < 0) return 2.f * Corner(0) - Corner(1);
  if (index >= count) return 2.f * Corner(count - 1) - Corner(count - 2);
  return node->PointToWorld(points[index]);
}

float WaypointCircuit::FullDistance() const {
  float distance = 0;
  for (int leg = 0; leg < LegCount(); ++leg) distance += LegLength(leg);
  return distance;
}

Vec3 WaypointCircuit::PositionAt(float distance) const {
  float rest = closed ? Repeat(distance, FullDistance()) : std::max(distance, 0.f);
  for (int leg = 0; leg < LegCount(); ++leg) {
    const float length = LegLength(leg);
    // The strict comparison skips legs of no length, which would divide by zero.
    if (rest < length)
      return Spline(Corner(leg - 1), Corner(leg), Corner(leg + 1), Corner(leg + 2), rest / length);
    rest -= length;
  }
  // Past an open end, the rest is spent along the last leg's direction.
  return Corner(LegCount()) + Normalized(Corner(LegCount()) - Corner(LegCount() - 1)) * rest;
}

RoutePoint WaypointCircuit::PointAt(float distance) const {
  constexpr float kProbe = 0.1f;
  const Vec3 position = PositionAt(distance);
  return {position, Normalized(PositionAt(distance + kProbe) - position)};
}

Vec3 WaypointProgressTracker::Target() const {
  return circuit ? circuit->PointAt(progressDistance + lookAhead).position
                 : node->Position() - node->Forward();
}

void WaypointProgressTracker::OnFrame() {
  if (!circuit) return;
  const RoutePoint reached = circuit->PointAt(progressDistance);
  // Counts only movement along the route's direction, so driving back never lowers the progress.
  progressDistance += std::max(Dot(node->Position() - reached.position, reached.direction), 0.f);
}

}  // namespace karvoss
