#pragma once

#include <vector>

#include "mission/terrain/curve_ground_node.h"
#include "platform/resources/asset.h"

namespace karvoss {
class Camera;
class Material;
}  // namespace karvoss

namespace karvoss::Norvane::Terrain {

// The registry of the loaded scenes' terrain: its extent, culling and destruction, and the operations of an
// authoring tool. The lists are as of the last refresh.
class CurveGroundManager {
 public:
  using Segment = Ref<CurveGroundNode>;

  static CurveGroundManager& Instance();

  std::vector<Segment> curveGroundNodes;
  std::vector<Segment> curveGroundDeko;  // The decoration strips.

  // The authoring tool's settings; lengths are in units.
  bool mySnap = true;
  bool myLockY = true;  // Straight segments are kept at one height,
  float mySnapDistance = 0;
  float myLockYValue = 0;
  bool myDekoOffset = true;  // and strips at one depth.
  float myDekoOffsetValue = 0;

  bool getSnapping() const { return mySnap; }
  bool getLockY() const { return myLockY; }
  float getSnappingDistance() const { return mySnapDistance; }
  float getLockYValue() const { return myLockYValue; }
  bool getDekoOffset() const { return myDekoOffset; }
  float getDekoOffsetValue() const { return myDekoOffsetValue; }

  // Refreshes the lists. Hidden segments count, so that culling loses none.
  void getAllGroundNodes();
  void SetAllGroundNodes();
  // Both refresh first, and give 0 without any ground.
  float getMinX();
  float getMaxX();
  // The end of a segment that is near the position, but not on it; otherwise the position.
  Vec3 getSnapPoint(Vec3 position) const;

  // For an orthographic main camera.
  void InitCulling();
  void CullSegments();
  // Lowers destructible ground within the circle, most at its middle, and never below y = 0.
  void DestructSegmentCircle(float pX, float pY, float pRadius, float pStrength);

  static Vec2 lerpPoint(Vec2 a, Vec2 b, float t) { return a * (1 - t) + b * t; }
  static Vec2 getBezierCoordinates(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);

  // --- Authoring. What makes a segment returns it, and refreshes the lists.

  Segment createSegment(Asset<Material> mat);
  Segment createSegmentRight(Segment p);
  Segment createSegmentLeft(Segment p);
  Segment createDeko(Asset<Material> mat, Segment p);
  // Makes a lost ground segment anew from one of its strips.
  Segment recoveryCurveGround(Ref<Node> parent, Segment child);
  // Cuts ground into slices, one behind the other. `chast` holds their shares of the depth if it sums to 1;
  // otherwise the first takes `coefStartGround` and the others share the rest.
  void createNewSegment(Segment p, int countground, float coefStartGround, const std::vector<float>& chast);
  // The node keeps the curve up to `t`, and the new segment takes the rest.
  Segment DivideSegment(Segment node, float t);

  // Moves every node to the start of its curve, which stays where it is.
  void ConvertToIdentity();
  // Gives all straight ground one bottom line.
  void AlignHeight();
  // Drops what was built from the curves, and `restoreSegments` builds it again.
  void CleanForSaving();
  void restoreSegments();
  void checkDekoOffset();
  void checkLockY();

  std::vector<Ref<Node>> selectAllSegments() const;
  std::vector<Ref<Node>> selectAllDeko() const;
  std::vector<Ref<Node>> selectAllSegmentsAndDeko() const;

 private:
  // Those of the lists that have not been destroyed since the last refresh.
  std::vector<Segment> Ground() const;
  std::vector<Segment> Strips() const;
  std::vector<Segment> GroundAndStrips() const;
  Segment Finish(Segment segment);

  static inline std::shared_ptr<CurveGroundManager> _instance;
  KV_RESETS(_instance);

  Ref<Camera> cam;
  float width = 0;  // Of the camera's view, in units.
};

}  // namespace karvoss::Norvane::Terrain
