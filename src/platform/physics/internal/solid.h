#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/maths/rotation.h"
#include "platform/maths/vector.h"

class btStridingMeshInterface;

namespace karvoss::physics {

// A shape at its final size, with the exact tests that queries and triggers need.
class Solid {
 public:
  struct Hit {
    float distance = 0;
    Vec3 normal{};
  };

  static std::unique_ptr<Solid> Box(Vec3 size);
  static std::unique_ptr<Solid> Sphere(float radius);
  // The length includes the round ends. The axis is 0, 1 or 2.
  // These two give nothing when there is nothing to make a shape of.
  static std::unique_ptr<Solid> Hull(std::span<const Vec3> points);
  static std::unique_ptr<Solid> Triangles(std::span<const Vec3> vertices, std::span<const int> indices);

  ~Solid();

  btCollisionShape& Shape() const { return *shape_; }
  Bounds WorldBounds(const btTransform& pose) const;
  // The radius of the largest ball that fits inside, about.
  float InnerRadius() const;
  // How far the shape, turned so, reaches from its middle along a direction of unit length.
  float Reach(Quat rotation, Vec3 direction) const;

  // A ray that starts inside misses.
  std::optional<Hit> Cast(const btTransform& pose, const Ray& ray, float reach) const;
  // Two triangle meshes never overlap.
  bool Overlaps(const btTransform& pose, const Solid& other, const btTransform& otherPose) const;

 private:
  Solid();
  static std::unique_ptr<Solid> Of(std::unique_ptr<btCollisionShape> shape);

  std::unique_ptr<btStridingMeshInterface> mesh_;
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace karvoss::physics
