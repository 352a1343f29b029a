/*
 * Draws one mesh with a material that is shared until this renderer needs to change it. Reads go
 * through CurrentMaterial, while SetColor goes through OwnMaterial, which makes the private copy.
 * World bounds are cached until the pose or the mesh's bounds change.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_draw.h"

namespace karvoss {

KV_REGISTER(MeshRenderer);

// A copy of a renderer must not share the material that the original goes on changing.
void MeshRenderer::OnLoaded() {
  if (material && material->hasOwner) OwnMaterial();
}

Material& MeshRenderer::OwnMaterial() {
  // The second test catches a `material` that was assigned after the last copy: own_ is then
  // stale, and the new one is copied.
  if (!own_ || own_.get() != material.Get()) {
    own_ = std::make_shared<Material>(CurrentMaterial());
    own_->hasOwner = true;
    material = own_;
  }
  return *own_;
}

const Material& MeshRenderer::CurrentMaterial() const { return material ? *material : Material::Plain(); }

void MeshRenderer::SetColor(Color color) {
  // Setting the colour it already has leaves the material shared.
  if (color != GetColor()) OwnMaterial().color = color;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  const Bounds& local = mesh->LocalBounds();
  // The world box depends on nothing but the pose and the local box, so a mesh that changes within
  // the same bounds keeps the cached one.
  if (known_.poseVersion != node->PoseVersion() || known_.local.min != local.min ||
      known_.local.max != local.max) {
    known_ = {local.Transformed(node->WorldMatrix()), local, node->PoseVersion()};
  }
  return known_.world;
}

void MeshRenderer::AddMeshes(std::vector<MeshDraw>& draws) const {
  draws.push_back(
      {mesh.Get(), &CurrentMaterial(), node->WorldMatrix(), WorldBounds(), kWhite, receiveShadows});
}

}  // namespace karvoss
