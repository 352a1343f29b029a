#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace karvoss {

struct RoutePoint {
  Vec3 position{};
  Vec3 direction = kForward;
};

// A smooth route through points.
class WaypointCircuit : public Component {
 public:
  std::vector<Vec3> points;  // In the node's frame; at least two.
  bool closed = false;  // A closed route goes round for ever; an open one runs straight on beyond its end.

  float FullDistance() const;
  RoutePoint PointAt(float distance) const;

 private:
  int LegCount() const { return int(points.size()) - (closed ? 0 : 1); }
  Vec3 Corner(int index) const;
  float LegLength(int leg) const { return Distance(Corner(leg), Corner(leg + 1)); }
  Vec3 PositionAt(float distance) const;

  KV_FIELDS(WaypointCircuit, Component, points, closed);
};

// Follows how far its node has come along a circuit, and offers a point ahead to steer at.
class WaypointProgressTracker : public Component {
 public:
  Ref<WaypointCircuit> circuit;
  float lookAhead = 6;  // Units.
  float progressDistance = 0;

  // Straight ahead while there is no circuit.
  Vec3 Target() const;
  void Reset() { progressDistance = 0; }

  void OnEnable() override { Reset(); }
  void OnFrame() override;

  KV_FIELDS(WaypointProgressTracker, Component, circuit, lookAhead);
};

}  // namespace karvoss
