#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  Asset<Mesh> mesh;
  // Shared with every renderer that names it. None is plain and lit.
  Asset<Material> material;
  bool castShadows = true;
  bool receiveShadows = true;

  // A material that only this renderer uses: the first call replaces `material` with a copy.
  Material& OwnMaterial();
  // What it is drawn with.
  const Material& CurrentMaterial() const;
  // The colour of its own material, which multiplies the model's.
  Color GetColor() const { return CurrentMaterial().color; }
  void SetColor(Color color);

  Bounds WorldBounds() const override;
  bool HasMeshes() const override { return true; }
  bool CastsShadows() const override { return castShadows && !CurrentMaterial().IsSeeThrough(); }
  void AddMeshes(std::vector<MeshDraw>& draws) const override;

  void OnLoaded() override;

 private:
  std::shared_ptr<Material> own_;

  // Most meshes stand still, and all are tested against every view.
  struct KnownBounds {
    Bounds world;
    Bounds local;
    uint32_t poseVersion = 0;
  };
  mutable KnownBounds known_;

  KV_FIELDS(MeshRenderer, Renderer, mesh, material, castShadows, receiveShadows, (color, GetColor, SetColor));
};

}  // namespace karvoss
