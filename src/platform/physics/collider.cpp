/*
 * Ties each collider to a physics fixture that lives from enabling to disabling, so what needs the
 * fixture first tests for one. Each kind of collider builds its solid on request, with the scale
 * already worked in. Mesh lists, loaded or passed in, take one checked path before they reshape
 * the fixture.
 */
#include "platform/physics/collider.h"

#include "platform/physics/internal/fixture.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"

namespace karvoss {

using physics::Solid;

KV_REGISTER(Collider, BoxCollider, SphereCollider, MeshCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { fixture_ = std::make_unique<physics::Fixture>(*this); }
void Collider::OnDisable() { fixture_.reset(); }

void Collider::OnLayerChanged() {
  if (fixture_) fixture_->Reconsider();
}

Ref<RigidBody> Collider::Body() const { return node->GetInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const {
  if (!fixture_) return {};
  fixture_->Refresh();
  return fixture_->WorldBounds();
}

void Collider::Reshape() {
  if (fixture_) fixture_->Reshape();
}

std::unique_ptr<Solid> BoxCollider::MakeSolid(Vec3 scale, bool) const { return Solid::Box(size * scale); }

std::unique_ptr<Solid> SphereCollider::MakeSolid(Vec3 scale, bool) const {
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
  // -3, 2) gives 1.5.
  scale = glm::abs(scale);
  return Solid::Sphere(radius * std::max({scale.x, scale.y, scale.z}));
}

void MeshCollider::OnLoaded() {
  if (vertices_.empty() && mesh_) {
    vertices_ = mesh_->Vertices();
    triangles_.assign(mesh_->Indices().begin(), mesh_->Indices().end());
  }
  SetMesh(std::exchange(vertices_, {}), std::exchange(triangles_, {}));
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  // Checked before anything is stored: with 4 vertices, index 3 passes and 4 throws.
  for (const int index : triangles) {
    if (index < 0 || index >= std::ssize(vertices)) throw Failure("there is no vertex {}", index);
  }
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // `Dimensions` is zero for any mesh, so the change has to be announced.
  Reshape();
}

std::unique_ptr<Solid> MeshCollider::MakeSolid(Vec3 scale, bool onBody) const {
  std::vector<Vec3> scaled = vertices_;
  for (Vec3& vertex : scaled) vertex *= scale;
  return onBody || triangles_.empty() ? Solid::Hull(scaled) : Solid::Triangles(scaled, triangles_);
}

}  // namespace karvoss
