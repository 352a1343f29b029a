#pragma once

#include <memory>
#include <vector>

#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class Mesh;
class RigidBody;
namespace physics {
class Fixture;
class Solid;
}  // namespace physics

// A shape that follows its node's pose, scale and layer. It belongs to the nearest body at or above the node;
// without one it is scenery. All fields may be changed at any time.
class Collider : public Component {
 public:
  Vec3 centre{};
  bool isTrigger = false;  // Reports what enters it and stops nothing.
  float friction = 0.6f;   // Of two that touch, the lower friction and the higher bounce count.
  float bounce = 0;

  Collider();
  ~Collider() override;

  // Empty for scenery.
  Ref<RigidBody> Body() const;
  // Empty while the collider is not running.
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

 protected:
  // For a change of shape that `Dimensions` does not show.
  void Reshape();

 private:
  friend class physics::Fixture;
  // The shape is made anew whenever these figures or the node's scale change.
  virtual Vec3 Dimensions() const = 0;
  virtual std::unique_ptr<physics::Solid> MakeSolid(Vec3 scale, bool onBody) const = 0;

  std::unique_ptr<physics::Fixture> fixture_;

  KV_FIELDS(Collider, Component, centre, isTrigger, friction, bounce);
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

 private:
  Vec3 Dimensions() const override { return size; }
  std::unique_ptr<physics::Solid> MakeSolid(Vec3 scale, bool onBody) const override;

  KV_FIELDS(BoxCollider, Collider, size);
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  Vec3 Dimensions() const override { return Vec3{radius}; }
  std::unique_ptr<physics::Solid> MakeSolid(Vec3 scale, bool onBody) const override;

  KV_FIELDS(SphereCollider, Collider, radius);
};

// As scenery: the triangles themselves, solid from both sides. On a body, or without triangles: the convex
// hull of the vertices.
class MeshCollider : public Collider {
 public:
  // Three indices a triangle; degenerate ones are skipped. Throws on an index that is out of range.
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  const std::vector<Vec3>& Vertices() const { return vertices_; }

  void OnLoaded() override;

 private:
  Vec3 Dimensions() const override { return {}; }
  std::unique_ptr<physics::Solid> MakeSolid(Vec3 scale, bool onBody) const override;

  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
  Asset<Mesh> mesh_;  // A model to take both lists from.

  KV_FIELDS(MeshCollider, Collider, (vertices, vertices_), (triangles, triangles_), (mesh, mesh_));
};

}  // namespace karvoss
