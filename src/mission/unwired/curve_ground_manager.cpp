/*
 * Keeps the terrain segments of all scene roots in two lists, ground and snapped strips, and
 * answers queries and makes changes through them. `getAllGroundNodes` fills the lists, and most
 * operations then work on filtered copies that leave out destroyed segments. Culling needs
 * `InitCulling` before `CullSegments`, as that supplies the camera and the view width.
 */
#include "mission/unwired/curve_ground_manager.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace karvoss::Norvane::Terrain {
namespace {

using Segment = CurveGroundManager::Segment;

Vec3 StartOf(const Segment& segment) { return segment->node->Position() + segment->p0; }
Vec3 EndOf(const Segment& segment) { return segment->node->Position() + segment->p3; }

// Expects the curve to start left of its end. The bounds are strict: around x = 50 with a half
// width of 10, a segment from 30 to 40 does not reach, but one from 30 to 41 does.
bool Reaches(const Segment& segment, float x, float halfWidth) {
  return StartOf(segment).x < x + halfWidth && EndOf(segment).x > x - halfWidth;
}

// Works on a copy, so the registry's lists keep their dead entries until the next refresh.
std::vector<Segment> Living(std::vector<Segment> segments) {
  std::erase_if(segments, [](const Segment& segment) { return !segment; });
  return segments;
}

std::vector<Ref<Node>> NodesOf(const std::vector<Segment>& segments) {
  std::vector<Ref<Node>> nodes;
  for (const Segment& segment : segments) nodes.push_back(segment->node);
  return nodes;
}

}  // namespace

CurveGroundManager& CurveGroundManager::Instance() {
  if (!_instance) {
    _instance = std::make_shared<CurveGroundManager>();
    _instance->getAllGroundNodes();
  }
  return *_instance;
}

void CurveGroundManager::getAllGroundNodes() {
  curveGroundNodes.clear();
  curveGroundDeko.clear();
  for (const Ref<Node>& root : Node::Roots()) {
    for (const Segment& segment : root->GetAllInChildren<CurveGroundNode>(Hidden::Include)) {
      (segment->snapToParent ? curveGroundDeko : curveGroundNodes).push_back(segment);
    }
  }
}

std::vector<Segment> CurveGroundManager::Ground() const { return Living(curveGroundNodes); }
std::vector<Segment> CurveGroundManager::Strips() const { return Living(curveGroundDeko); }

std::vector<Segment> CurveGroundManager::GroundAndStrips() const {
  std::vector<Segment> all = Ground();
  std::ranges::copy(Strips(), std::back_inserter(all));
  return all;
}

std::vector<Ref<Node>> CurveGroundManager::selectAllSegments() const { return NodesOf(Ground()); }
std::vector<Ref<Node>> CurveGroundManager::selectAllDeko() const { return NodesOf(Strips()); }
std::vector<Ref<Node>> CurveGroundManager::selectAllSegmentsAndDeko() const {
  return NodesOf(GroundAndStrips());
}

void CurveGroundManager::SetAllGroundNodes() {
  for (const Segment& segment : Ground()) {
    segment->calculateMesh();
    segment->SnapChildren();
  }
}

float CurveGroundManager::getMinX() {
  getAllGroundNodes();
  // Infinity lets the first segment win the comparison; with no ground the loop is skipped and 0
  // remains.
  float least = curveGroundNodes.empty() ? 0 : kInfinity;
  for (const Segment& segment : curveGroundNodes) least = std::min(least, StartOf(segment).x);
  return least;
}

float CurveGroundManager::getMaxX() {
  getAllGroundNodes();
  float greatest = curveGroundNodes.empty() ? 0 : -kInfinity;
  for (const Segment& segment : curveGroundNodes) greatest = std::max(greatest, EndOf(segment).x);
  return greatest;
}

Vec3 CurveGroundManager::getSnapPoint(Vec3 position) const {
  const auto attracts = [&](Vec3 end) {
    const float distance = Distance(end, position);
    // A distance of 0 is excluded so that a point already on an end is not drawn to that same end.
    return distance > 0 && distance < mySnapDistance;
  };
  Vec3 point = position;
  for (const Segment& segment : Ground()) {
    // A segment's end is preferred to its start, and a later segment replaces an earlier match, so
    // the result need not be the nearest one.
    if (attracts(EndOf(segment))) {
      point = EndOf(segment);
    } else if (attracts(StartOf(segment))) {
      point = StartOf(segment);
    }
  }
  return point;
}

void CurveGroundManager::InitCulling() {
  cam = Camera::Main();
  // `orthographicSize` is half the view's height: a size of 5 at an aspect of 2 gives a width of
  // 20. The width is stored, so a later zoom counts only after another call.
  width = 2 * cam->orthographicSize * cam->Aspect();
  getAllGroundNodes();
}

void CurveGroundManager::CullSegments() {
  const float x = cam->node->Position().x;
  // Deactivated segments stay in the list, which is how they are switched on again when the camera
  // returns.
  for (const Segment& segment : Ground()) segment->node->SetActive(Reaches(segment, x, width / 2));
}

void CurveGroundManager::DestructSegmentCircle(float pX, float pY, float pRadius, float pStrength) {
  for (const Segment& segment : Ground()) {
    if (!segment->destrucible || !Reaches(segment, pX, pRadius)) continue;
    for (Vec3& point : segment->physicsVertices) {
      const float distance = Distance(Vec2(point), Vec2(pX, pY));
      // The drop fades to nothing at the rim. With a radius of 5 and a strength of 0.5, a point at
      // distance 1 sinks by 2, or to 0 if it was lower than that.
      if (distance < pRadius) point = {point.x, std::max(point.y - (pRadius - distance) * pStrength, 0.f), 0};
    }
    segment->UpdateMesh();
  }
}

Vec2 CurveGroundManager::getBezierCoordinates(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return CurveGroundNode::getBezierCoordinates({a, 0}, {b, 0}, {c, 0}, {d, 0}, t);
}

}  // namespace karvoss::Norvane::Terrain
