#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace karvoss {
class Mesh;
}

namespace karvoss::Norvane::Terrain {

// A piece of ground along a cubic Bezier curve. It builds its mesh and collider when it is created. Only its
// node's position counts: do not turn or scale it.
class CurveGroundNode : public Component {
 public:
  // How the lower edge is formed: a level line, the curve moved down, or a constant thickness. Only
  // BEZIERMESH, which is BEZIER with a mesh collider, carries cars.
  KV_NESTED_ENUM(GroundStyle, STRAIGHT, BEZIER, PIPE, BEZIERMESH);
  // The last two also give the mesh depth.
  KV_NESTED_ENUM(TextureStyle, FIXED_WIDTH, STRETCH, CONSTANT, B3D, B3DCONSTANT);

  // A strip lies so far above its ground.
  static inline const Vec3 kStripLift{0, 0.01f, 0};

  // The control points, relative to the node.
  Vec3 p0{};
  Vec3 p1{};
  Vec3 p2{};
  Vec3 p3{};
  int elementNumber = 10;     // The curve is cut into so many pieces.
  float segmentHeight = 100;  // Units of thickness; for STRAIGHT, the height of the line.
  GroundStyle groundStyle = GroundStyle::BEZIER;
  bool groundCollider = true;

  float ZOffset = 0;         // Units by which the mesh is moved towards the camera.
  float textureRepeatZ = 1;  // Units of depth.
  bool showedges = false;    // A mesh with depth also gets a front face,
  bool twoSided = false;     // a back face,
  bool closeGround = false;  // and caps at both ends.

  TextureStyle textureStyle = TextureStyle::STRETCH;
  float textureRepeatWidth = 33;
  float textureRepeatHeight = 33;
  float UVMappingR = 0.5f;  // The texture's v at the upper front edge,
  float UVMappingL = 0.5f;  // and at the upper back edge.
  std::string sortingLayer;
  int sortingOrder = 0;

  // Ground may be cut into `countChild` slices, one behind the other. The shares are of its whole depth.
  bool isExpChild = false;
  bool isExpanded = false;  // Two marks that the authoring tool leaves.
  bool isOriginalGround = true;
  int countChild = 0;
  int indexChild = -1;
  float coefToDepths = 1;     // The share of the first slice.
  float startDepthsCoef = 0;  // When either is above 0, the shares between which this slice lies.
  float finishDepthsCoef = 0;

  bool snapToParent = false;    // A decoration strip, which copies the curve of the ground above it.
  bool destrucible = false;     // Takes part in circular destruction.
  bool isExtrudeBlock = false;  // The renderer's mesh is never rebuilt.

  // The sampled upper and lower edges, in world coordinates.
  std::vector<Vec3> physicsVertices;
  std::vector<Vec3> groundVertices;

  static Vec3 getBezierCoordinates(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

  // So many pieces of the curve, in world coordinates.
  std::vector<Vec3> calculatePhysicVertices(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int pieces) const;
  static std::vector<Vec3> CombineVector3Arrays(std::vector<Vec3> a, const std::vector<Vec3>& b);

  // Rebuilds everything from the control points.
  void calculateMesh();
  // Rebuilds mesh and collider from the sampled edges.
  void UpdateMesh();
  void SnapChildren();
  // Without an argument, to the segment on the parent node.
  void SnapToParent(Ref<CurveGroundNode> parent = {});

  // Snaps every segment below this one to the one right above it.
  void ReSnapChildren();
  // The segments on the direct children.
  std::vector<Ref<CurveGroundNode>> GetChilds() const;

  // For authoring. Only straight ground can be destructible.
  void checkDestructible() { destrucible &= groundStyle == GroundStyle::STRAIGHT; }
  // Removes a collider that does not fit the fields, and tells whether there was one.
  bool checkColliderEnabled();
  // Parts a copy, and the segments below it, from the meshes of their originals.
  void CreateNewMesh();
  // Until the next rebuild.
  void DropMesh();

  bool HasDepth() const {
    return twoSided || textureStyle == TextureStyle::B3D || textureStyle == TextureStyle::B3DCONSTANT;
  }
  // The outline of a segment without a mesh collider, relative to its node. It is flat and touches no car.
  const std::vector<Vec2>& EdgePoints() const { return edgePoints_; }

  void OnCreate() override;
  void OnStart() override;

 private:
  Vec3 LowerEdgeAt(size_t index);
  void BuildCollider();

  std::shared_ptr<Mesh> mesh_;
  std::vector<Vec2> edgePoints_;

  KV_FIELDS(CurveGroundNode, Component, p0, p1, p2, p3, elementNumber, segmentHeight, groundStyle,
            groundCollider, ZOffset, textureRepeatZ, showedges, twoSided, closeGround, textureStyle,
            textureRepeatWidth, textureRepeatHeight, UVMappingR, UVMappingL, sortingLayer, sortingOrder,
            isExpanded, isOriginalGround, isExpChild, countChild, indexChild, coefToDepths, startDepthsCoef,
            finishDepthsCoef, snapToParent, destrucible, isExtrudeBlock);
};

}  // namespace karvoss::Norvane::Terrain
