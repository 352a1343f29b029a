// Bands along a path that turn to face the camera.
#pragma once

#include <deque>
#include <vector>

#include "platform/maths/curve.h"
#include "platform/render/gradient.h"
#include "platform/render/renderer.h"

namespace karvoss {

class RibbonRenderer : public Renderer {
 public:
  float width = 0.1f;  // Units.
  Curve widthAlong;    // Multiplies the width; like the colour, it runs from the path's start to its end.
  Gradient color;
  bool soft = false;  // Fades from the middle to the edges.
  bool additive = false;

  Bounds WorldBounds() const override;
  void AddTriangles(DrawList& list, const View& view, const Lighting& lighting) const override;

 protected:
  struct PathPoint {
    Vec3 position;
    float along;  // In 0..1.
  };

  virtual std::vector<PathPoint> WorldPath() const = 0;

  KV_FIELDS(RibbonRenderer, Renderer, width, widthAlong, color, soft, additive);
};

class LineRenderer : public RibbonRenderer {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;

  // Makes it a line of two points.
  void SetEnds(Vec3 from, Vec3 to) { points = {from, to}; }

 private:
  std::vector<PathPoint> WorldPath() const override;

  KV_FIELDS(LineRenderer, RibbonRenderer, points, worldSpace);
};

// The path that its node has taken, starting at the node. Hiding it clears it.
class TrailRenderer : public RibbonRenderer {
 public:
  float time = 0.5f;         // Seconds of game time that a point lasts.
  float minDistance = 0.2f;  // Units between points.
  bool emitting = true;

  void Clear() { points_.clear(); }

  void OnEnable() override;
  void OnDisable() override;
  static void AdvanceAll();

 private:
  struct Point {
    Vec3 position;
    float age;
  };

  void Advance(float seconds);
  std::vector<PathPoint> WorldPath() const override;

  std::deque<Point> points_;  // The newest first.

  KV_FIELDS(TrailRenderer, RibbonRenderer, time, minDistance, emitting, Clear);
};

}  // namespace karvoss
