#pragma once

#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class DrawList;
class Texture;
struct MeshDraw;

// Lays a soft spot, or a picture, over the solids within a box along its node's +z. The node's scale does
// not count.
class Projector : public Component {
 public:
  float orthographicSize = 1;  // Half the box's height, in units.
  float aspectRatio = 1;       // Its width over its height.
  float nearClip = 0;
  float farClip = 5;
  Color color{0, 0, 0, 0.4f};
  Asset<Texture> texture;
  LayerMask ignoreLayers;
  // Meshes within this node take the spot whatever their layer.
  Ref<Node> receiverRoot;

  bool FallsOn(Ref<Node> receiver) const;
  Bounds WorldBounds() const;
  // Cuts the triangles that face it out of the mesh, in world space.
  void AddSpot(DrawList& list, const MeshDraw& receiver) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // From a cube of -1..1.
  Mat4 BoxToWorld() const;

  KV_FIELDS(Projector, Component, orthographicSize, aspectRatio, nearClip, farClip, color, texture,
            ignoreLayers, receiverRoot);
};

}  // namespace karvoss
