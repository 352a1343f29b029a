#pragma once

#include "platform/render/gl/outline_painter.h"
#include "platform/render/gl/shadow_map.h"

namespace karvoss {

class MeshPainter {
 public:
  explicit MeshPainter(bool software);

  // Sets the scene for the draws that follow. `shadows` is drawn already, or null.
  void Begin(const View& view, const Lighting& lighting, const ShadowMap* shadows);
  // A mesh whose material asks for an outline marks the stencil for it (see OutlineBit).
  void Draw(const MeshDraw& draw);
  // Into the depth buffer only.
  void DrawDepth(const MeshDraw& draw);
  // Before another painter draws: what it draws must not mark the stencil as a mesh with an outline does.
  void StopMarking() { MarkInStencil(0); }

 private:
  // Marks the bit of the stencil with what is drawn next, whether or not it is hidden; 0 marks nothing.
  void MarkInStencil(GLuint bit);
  unsigned Features(const MeshDraw& draw) const;
  void BindTextures(const Material& material, unsigned features) const;
  void SetUniforms(const MeshDraw& draw) const;

  bool software_;
  const View* view_ = nullptr;
  const Lighting* lighting_ = nullptr;
  bool shadowed_ = false;
  bool marking_ = false;
  Program lit_;
  Program depth_;
  GlObject scene_ = GlObject::NewBuffer();
  GlObject repeating_;
  GlObject clamping_ = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
};

}  // namespace karvoss
