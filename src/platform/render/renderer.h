#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace karvoss {

class DrawList;
struct Lighting;
struct MeshDraw;
struct View;

// Something that cameras draw.
class Renderer : public Component {
 public:
  // See-through things draw by layer ("Background", any other, "Foreground"), order, then far to near.
  std::string sortingLayer;
  int sortingOrder = 0;

  // Valid from the moment it exists; empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;

  // A renderer is made of lit meshes, or of blended triangles in world space.
  virtual bool HasMeshes() const { return false; }
  virtual bool CastsShadows() const { return false; }
  virtual void AddMeshes(std::vector<MeshDraw>& /*draws*/) const {}
  virtual void AddTriangles(DrawList& /*list*/, const View& /*view*/, const Lighting& /*lighting*/) const {}

  void OnEnable() override;
  void OnDisable() override;

  KV_FIELDS(Renderer, Component, sortingLayer, sortingOrder);
};

}  // namespace karvoss
