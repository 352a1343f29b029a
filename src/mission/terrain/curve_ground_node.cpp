/*
 * Samples a cubic curve into an upper edge, derives a lower edge from it, and turns the two into a
 * mesh, texture coordinates and a collider. calculateMesh starts from the control points and ends
 * in UpdateMesh, which works from the stored edges alone. Strips copy the curve of a ground
 * segment and are rebuilt as they are snapped. Snapping comes before the ground's own rebuild,
 * because a strip can change the depth of its ground.
 */
#include "mission/terrain/curve_ground_node.h"

#include "mission/terrain/ground_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace karvoss::Norvane::Terrain {
namespace {

// A strip overhangs its ground on both sides.
constexpr float kStripOverhang = 0.06f;

}  // namespace

KV_REGISTER(CurveGroundNode);

// At t = 0.5 the four weights are 0.125, 0.375, 0.375 and 0.125; t = 0 gives a and t = 1 gives d.
Vec3 CurveGroundNode::getBezierCoordinates(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float s = 1 - t;
  return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

void CurveGroundNode::OnCreate() {
  SnapChildren();
  // A strip may already have been built by its ground's SnapChildren; then mesh_ is set and it is
  // not built twice.
  if (!mesh_) calculateMesh();
}

void CurveGroundNode::OnStart() {
  const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>();
  if (!renderer) return;
  renderer->sortingLayer = sortingLayer;
  renderer->sortingOrder = sortingOrder;
}

// Returns pieces + 1 points, both ends included. `pieces` must be at least 1, or the share would
// be 0 / 0.
std::vector<Vec3> CurveGroundNode::calculatePhysicVertices(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int pieces) const {
  std::vector<Vec3> points;
  for (int i = 0; i <= pieces; ++i) {
    points.push_back(node->Position() + getBezierCoordinates(a, b, c, d, float(i) / float(pieces)));
  }
  return points;
}

std::vector<Vec3> CurveGroundNode::CombineVector3Arrays(std::vector<Vec3> a, const std::vector<Vec3>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void CurveGroundNode::calculateMesh() {
  if (isExtrudeBlock) return;
  // The samples must all exist before the lower edge is made: PIPE looks at a neighbouring sample,
  // and STRAIGHT may overwrite the sample it is given.
  physicsVertices = calculatePhysicVertices(p0, p1, p2, p3, std::max(elementNumber, 1));
  groundVertices.clear();
  for (size_t i = 0; i < physicsVertices.size(); ++i) groundVertices.push_back(LowerEdgeAt(i));
  UpdateMesh();
}

Vec3 CurveGroundNode::LowerEdgeAt(size_t index) {
  Vec3& upper = physicsVertices[index];
  if (groundStyle == GroundStyle::STRAIGHT) {
    // With the node at y 2 and segmentHeight 3, the line is at 5. A sample at 7 gets a lower
    // vertex at 5; a sample at 4 becomes the lower vertex itself, and 5 takes its place in
    // physicsVertices.
    const float line = node->Position().y + segmentHeight;
    if (upper.y > line) return {upper.x, line, upper.z};
    // Where the curve dips below the line, the line is the upper edge.
    return std::exchange(upper, Vec3(upper.x, line, node->Position().z));
  }
  if (groundStyle == GroundStyle::PIPE) {
    // The last sample has no successor and reuses the piece before it: with 11 samples, indices 9
    // and 10 both look from 10 back to 9.
    const size_t next = std::min(index + 1, physicsVertices.size() - 1);
    const Vec3 backwards = Normalized(physicsVertices[next - 1] - physicsVertices[next]);
    return upper + AngleAxis(90, kForward) * backwards * segmentHeight;
  }
  return upper - kUp * segmentHeight;
}

void CurveGroundNode::UpdateMesh() {
  const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>();
  // A mesh with depth that is neither drawn nor collided with is left empty. Enabling the renderer
  // later does not fill it; that takes another UpdateMesh.
  const bool isUnused = HasDepth() && renderer && !renderer->IsEnabled() && !groundCollider;
  MeshData data = isUnused ? MeshData{} : BuildGroundMesh(*this);
  if (renderer && renderer->material && renderer->material->texture) {
    MapGroundTexture(*this, renderer->material->texture->Size(), data);
  }
  // The same Mesh object is refilled on later rebuilds, so whoever shares it sees the change.
  // CreateNewMesh gives a segment one of its own.
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  mesh_->Set(std::move(data));
  if (renderer) renderer->mesh = mesh_;
  if (groundCollider) BuildCollider();
}

void CurveGroundNode::BuildCollider() {
  if (groundStyle == GroundStyle::BEZIERMESH) {
    node->GetOrAdd<MeshCollider>()->SetMesh(mesh_->Vertices(),
                                            {mesh_->Indices().begin(), mesh_->Indices().end()});
    return;
  }
  edgePoints_.clear();
  // The samples are in world coordinates, so the node's position comes off again, and z is
  // dropped.
  for (const Vec3 point : physicsVertices) edgePoints_.emplace_back(point - node->Position());
}

void CurveGroundNode::SnapChildren() {
  if (snapToParent) return;
  for (const Ref<CurveGroundNode>& child : node->GetAllInChildren<CurveGroundNode>()) {
    if (child->snapToParent) child->SnapToParent(this);
  }
}

void CurveGroundNode::SnapToParent(Ref<CurveGroundNode> parent) {
  if (!node->Parent()) return;
  if (!parent) parent = node->Parent()->Get<CurveGroundNode>();
  if (!parent) return;
  // The strip keeps its own y and z but must share the ground's x, or the copied curve would lie
  // beside the ground.
  node->SetLocalPosition(node->LocalPosition() * Vec3(0, 1, 1));
  p0 = parent->p0 + kStripLift;
  p1 = parent->p1 + kStripLift;
  p2 = parent->p2 + kStripLift;
  p3 = parent->p3 + kStripLift;
  elementNumber = parent->elementNumber;
  ZOffset = parent->ZOffset + kStripOverhang;
  // The ground's depth follows the strip's: a strip 2 deep makes its ground 1.88, which leaves
  // 0.06 on each side.
  if (parent->twoSided) parent->textureRepeatZ = textureRepeatZ - 2 * kStripOverhang;
  calculateMesh();
}

void CurveGroundNode::ReSnapChildren() {
  for (const Ref<CurveGroundNode>& segment : node->GetAllInChildren<CurveGroundNode>())
    segment->SnapToParent();
}

std::vector<Ref<CurveGroundNode>> CurveGroundNode::GetChilds() const {
  std::vector<Ref<CurveGroundNode>> segments;
  for (const Ref<Node>& child : node->ChildrenView()) {
    if (const auto segment = child->Get<CurveGroundNode>()) segments.push_back(segment);
  }
  return segments;
}

bool CurveGroundNode::checkColliderEnabled() {
  const bool isSolid = groundStyle == GroundStyle::BEZIERMESH;
  const Ref<MeshCollider> solid = node->Get<MeshCollider>();
  const bool dropsSolid = solid && !(groundCollider && isSolid);
  const bool dropsEdge = !edgePoints_.empty() && !(groundCollider && !isSolid);
  if (dropsSolid) solid->DestroyNow();
  if (dropsEdge) edgePoints_.clear();
  return dropsSolid || dropsEdge;
}

void CurveGroundNode::CreateNewMesh() {
  mesh_ = std::make_shared<Mesh>();
  if (snapToParent) SnapToParent();
  // Parents go first: a strip below another strip copies points that its parent has just copied.
  for (const Ref<CurveGroundNode>& child : GetChilds()) child->CreateNewMesh();
}

void CurveGroundNode::DropMesh() {
  mesh_.reset();
  if (const auto renderer = node->Get<MeshRenderer>()) renderer->mesh = nullptr;
  edgePoints_.clear();
  physicsVertices.clear();
  groundVertices.clear();
}

}  // namespace karvoss::Norvane::Terrain
