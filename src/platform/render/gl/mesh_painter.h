#pragma once

#include "platform/render/gl/shadow_map.h"

namespace karvoss {

class MeshPainter {
 public:
  explicit MeshPainter(bool software);

  // Sets the scene for the draws that follow. `shadows` is drawn already, or null.
  void Begin(const View& view, const Lighting& lighting, const ShadowMap* shadows);
  void Draw(const MeshDraw& draw);
  // Into the depth buffer only.
  void DrawDepth(const MeshDraw& draw);
  // A line of `width` units around the mesh's outline.
  void DrawOutline(const MeshDraw& draw, Color color, float width);

 private:
  unsigned Features(const MeshDraw& draw) const;
  void BindTextures(const Material& material, unsigned features) const;
  void SetUniforms(const MeshDraw& draw) const;

  bool software_;
  const View* view_ = nullptr;
  const Lighting* lighting_ = nullptr;
  bool shadowed_ = false;
  Program lit_;
  Program depth_;
  Program flat_;
  GlObject scene_ = GlObject::NewBuffer();
  GlObject repeating_;
  GlObject clamping_ = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
};

}  // namespace karvoss
