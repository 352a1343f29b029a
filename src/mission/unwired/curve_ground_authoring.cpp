// The terrain manager's operations for an authoring tool.
#include <numeric>

#include "mission/unwired/curve_ground_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/templates.h"

namespace karvoss::Norvane::Terrain {
namespace {

using Segment = CurveGroundManager::Segment;
using GroundStyle = CurveGroundNode::GroundStyle;
using TextureStyle = CurveGroundNode::TextureStyle;

constexpr float kBottomMargin = 30;  // Units from a curve's lowest control point down to its bottom line.
constexpr float kNoShare = -1;

Segment AddSegment(std::string name, Ref<Node> parent, Asset<Material> material) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->Add<MeshRenderer>()->material = std::move(material);
  return node->Add<CurveGroundNode>();
}

Segment CopyBy(const Segment& source, Vec2 shift) {
  const Ref<Node> node = source->node;
  const Segment copy =
      Instantiate(source, node->Position() + Vec3(shift, 0), node->Rotation(), node->Parent());
  // The copy gets its own mesh here, before callers change its curve and rebuild it.
  copy->CreateNewMesh();
  return copy;
}

// A Bezier curve stays within the hull of its control points, so it never dips below this value,
// though it may not reach it.
float LowestPoint(const CurveGroundNode& segment) {
  return std::min({segment.p0.y, segment.p1.y, segment.p2.y, segment.p3.y});
}

void SetCurve(CurveGroundNode& segment, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  segment.p0 = a;
  segment.p1 = b;
  segment.p2 = c;
  segment.p3 = d;
}

// `source` may be `segment` itself: the four shifted points are computed as copies before the
// first one is written, and `shift` is a copy too.
void TakeCurve(CurveGroundNode& segment, const CurveGroundNode& source, Vec3 shift) {
  SetCurve(segment, source.p0 + shift, source.p1 + shift, source.p2 + shift, source.p3 + shift);
}

void RebuildWithBottomBelowCurve(CurveGroundNode& segment) {
  // With the lowest control point at y = -4, the bottom line lies at -34. Both are relative to the
  // node.
  segment.segmentHeight = LowestPoint(segment) - kBottomMargin;
  segment.calculateMesh();
}

Segment AddSlice(const Segment& ground, const CurveGroundNode& model) {
  // A model without a renderer gives a slice without a material.
  const Ref<MeshRenderer> renderer = model.node->Get<MeshRenderer>();
  const Segment slice = AddSegment("GroundLowPoly", ground->node, renderer ? renderer->material : nullptr);
  slice->node->SetLayer(Layers::Get("Ground"));
  slice->snapToParent = true;
  slice->groundStyle = model.groundStyle;
  slice->textureStyle = model.textureStyle;
  slice->textureRepeatWidth = model.textureRepeatWidth;
  slice->textureRepeatHeight = model.textureRepeatHeight;
  slice->UVMappingR = model.UVMappingR;
  slice->segmentHeight = model.segmentHeight;
  slice->textureRepeatZ = model.textureRepeatZ;
  // Snapping comes last, once the slice has its style and bottom line from the model.
  slice->SnapToParent(ground);
  return slice;
}

}  // namespace

// The refresh files the segment under ground or strips by its `snapToParent`, so callers must set
// that flag before they come here.
Segment CurveGroundManager::Finish(Segment segment) {
  segment->calculateMesh();
  getAllGroundNodes();
  return segment;
}

Segment CurveGroundManager::createSegment(Asset<Material> mat) {
  const Segment segment = AddSegment("CurveGroundSegment", {}, std::move(mat));
  SetCurve(*segment, {0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0});
  segment->segmentHeight = -5;
  segment->groundStyle = GroundStyle::STRAIGHT;
  segment->textureStyle = TextureStyle::CONSTANT;
  return Finish(segment);
}

Segment CurveGroundManager::createSegmentRight(Segment p) {
  // The copy moves by the x and y of p's end point, so the two meet if p's curve starts at its
  // node. With p's node at x = 10 and a curve from 0 to 15, the copy's node stands at 25, where p
  // ends.
  const Segment copy = CopyBy(p, Vec2(p->p3));
  // Mirroring the inner points in z makes the copy bend to the opposite side in depth.
  copy->p1.z = -copy->p1.z;
  copy->p2.z = -copy->p2.z;
  return Finish(copy);
}

// Shifting by minus the end point puts the copy's end on p's start, again if p's curve starts at
// its node: from x = 10 and a length of 15, the copy runs from -5 to 10.
Segment CurveGroundManager::createSegmentLeft(Segment p) { return Finish(CopyBy(p, -Vec2(p->p3))); }

Segment CurveGroundManager::createDeko(Asset<Material> mat, Segment p) {
  const Segment strip = AddSegment("Deko" + p->node->name, p->node, std::move(mat));
  strip->sortingOrder = 1;
  strip->segmentHeight = 3;
  strip->groundCollider = false;
  // Set before `Finish`, or the refresh would list this as ground.
  strip->snapToParent = true;
  strip->groundStyle = GroundStyle::BEZIER;
  strip->textureStyle = TextureStyle::FIXED_WIDTH;
  strip->textureRepeatHeight = 0.95f;
  strip->checkColliderEnabled();
  strip->SnapToParent(p);
  return Finish(strip);
}

Segment CurveGroundManager::recoveryCurveGround(Ref<Node> parent, Segment child) {
  // Read first: a new segment snaps its strips onto its own, still empty curve.
  const std::array curve{child->p0, child->p1, child->p2, child->p3};
  const float zOffset = child->ZOffset;
  const Vec3 lift = CurveGroundNode::kStripLift;

  const Segment ground = parent->GetOrAdd<CurveGroundNode>();
  // A strip lies `kStripLift` off its ground, so taking the lift away gives back the ground's own
  // curve.
  SetCurve(*ground, curve[0] - lift, curve[1] - lift, curve[2] - lift, curve[3] - lift);
  ground->twoSided = true;
  ground->groundStyle = GroundStyle::STRAIGHT;
  ground->textureStyle = TextureStyle::CONSTANT;
  ground->ZOffset = zOffset;
  ground->groundCollider = false;
  ground->checkColliderEnabled();
  // Strips are snapped again now that the ground has its curve.
  ground->ReSnapChildren();
  return Finish(ground);
}

void CurveGroundManager::createNewSegment(Segment p, int countground, float coefStartGround,
                                          const std::vector<float>& chast) {
  // At least one slice must remain below, since the first one serves as the model.
  if (countground <= 0) return;
  // The sum covers the whole list and must equal 1 exactly. Shares of 0.5, 0.25 and 0.25 qualify
  // for three slices; a list shorter than `countground` does not.
  const bool hasShares =
      std::ssize(chast) >= countground && std::accumulate(chast.begin(), chast.end(), 0.f) == 1;
  std::vector<Segment> slices = p->GetChilds();
  const Segment model = slices.empty() ? p : slices.front();
  // Existing slices are reused and the surplus goes from the back, so the model at the front
  // outlives the loop and can still be copied from.
  for (; std::ssize(slices) > countground; slices.pop_back()) slices.back()->node->DestroyNow();
  for (const Segment& slice : slices) slice->isOriginalGround = false;
  while (std::ssize(slices) < countground) slices.push_back(AddSlice(p, *model));

  float depth = 0;
  for (int i = 0; i < countground; ++i) {
    CurveGroundNode& slice = *slices[i];
    slice.node->tag = "SetMaterialGround";
    slice.indexChild = i;
    slice.countChild = countground;
    slice.isExpanded = slice.isExpChild = true;
    slice.coefToDepths = coefStartGround;
    slice.startDepthsCoef = hasShares ? depth : kNoShare;
    // Advances `depth` as well, so it must follow the line that reads the start. Shares of 0.5,
    // 0.25 and 0.25 give 0 to 0.5, 0.5 to 0.75 and 0.75 to 1. Without shares both ends are -1.
    slice.finishDepthsCoef = hasShares ? depth += chast[i] : kNoShare;
    slice.calculateMesh();
  }
  getAllGroundNodes();
}

Segment CurveGroundManager::DivideSegment(Segment node, float t) {
  // De Casteljau's construction: repeated interpolation yields the cut point and the control
  // points of both halves, so the joined shape is unchanged. For x values 0, 5, 10, 15 and t =
  // 0.5, a, b, c are 2.5, 7.5, 12.5, then ab and bc are 5 and 10, and the cut is 7.5.
  const Vec3 a = Lerp(node->p0, node->p1, t), b = Lerp(node->p1, node->p2, t),
             c = Lerp(node->p2, node->p3, t);
  const Vec3 ab = Lerp(a, b, t), bc = Lerp(b, c, t);
  const Vec3 cut = Lerp(ab, bc, t);

  // Without a shift the copy shares the node's position, so both halves can use the same local
  // coordinates.
  const Segment rest = CopyBy(node, {});
  // The rest must be set first, because the next line overwrites the node's `p3` with the cut.
  SetCurve(*rest, cut, bc, c, node->p3);
  SetCurve(*node, node->p0, a, ab, cut);
  for (const Segment& half : {node, rest}) {
    // Each half takes its bottom from its own lowest control point, so the two bottom lines can
    // differ.
    RebuildWithBottomBelowCurve(*half);
    half->SnapChildren();
  }
  getAllGroundNodes();
  return rest;
}

void CurveGroundManager::ConvertToIdentity() {
  for (const Segment& segment : Ground()) {
    // The node takes over the x and y of `p0`, and the curve then gives them up. With the node at
    // x = 10 and a curve from 2 to 15, the node goes to 12 and the curve runs from 0 to 13, still
    // ending at 25.
    segment->node->SetPosition(segment->node->Position() + Vec3(Vec2(segment->p0), 0));
    TakeCurve(*segment, *segment, -segment->p0);
    RebuildWithBottomBelowCurve(*segment);
  }
  // Strips are only rebased to start at zero; their nodes are not repositioned here.
  for (const Segment& strip : Strips()) {
    TakeCurve(*strip, *strip, -strip->p0);
    strip->calculateMesh();
  }
}

void CurveGroundManager::AlignHeight() {
  // The lowest point is sought in world height over all ground first, since no bottom can be set
  // before it is known.
  float lowest = kInfinity;
  for (const Segment& segment : Ground())
    lowest = std::min(lowest, segment->node->Position().y + LowestPoint(*segment));
  for (const Segment& segment : Ground()) {
    // The common line is turned back into the node's own height. If the lowest point is 0, nodes
    // at y = 0 and y = 10 get -30 and -40, which is the same world line.
    segment->segmentHeight = lowest - kBottomMargin - segment->node->Position().y;
    segment->calculateMesh();
  }
}

void CurveGroundManager::CleanForSaving() {
  for (const Segment& segment : GroundAndStrips()) segment->DropMesh();
}

void CurveGroundManager::restoreSegments() {
  // Refreshing first brings in segments that appeared since the lists were last filled.
  getAllGroundNodes();
  for (const Segment& segment : GroundAndStrips()) segment->calculateMesh();
}

void CurveGroundManager::checkDekoOffset() {
  if (!myDekoOffset) return;
  for (const Segment& strip : Strips())
    strip->node->SetLocalPosition({Vec2(strip->node->LocalPosition()), myDekoOffsetValue});
}

void CurveGroundManager::checkLockY() {
  if (!myLockY) return;
  for (const Segment& segment : Ground()) {
    const Vec3 position = segment->node->Position();
    // Segments already at the locked height are passed over, which spares them a rebuild.
    if (segment->groundStyle != GroundStyle::STRAIGHT || position.y == myLockYValue) continue;
    segment->node->SetPosition({position.x, myLockYValue, position.z});
    segment->calculateMesh();
  }
}

}  // namespace karvoss::Norvane::Terrain
