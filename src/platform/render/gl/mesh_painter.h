#pragma once

#include "platform/render/gl/shadow_map.h"

namespace karvoss {

class MeshPainter {
 public:
  explicit MeshPainter(bool software);

  // Sets the scene for the draws that follow. `shadows` is drawn already, or null.
  void Begin(const View& view, const Lighting& lighting, const ShadowMap* shadows);
  // A solid whose material asks for an outline has it drawn by DrawOutlines; a see-through one at once.
  void Draw(const MeshDraw& draw);
  // Into the depth buffer only.
  void DrawDepth(const MeshDraw& draw);
  // The outlines of the solids drawn since Begin, after everything else and in one go: on a software
  // renderer, every switch of program and state costs about as much as the line it draws. A material with the
  // keyword "OUTLINE_THROUGH" has its line drawn over whatever stands in front of the mesh.
  void DrawOutlines();

 private:
  // Marks the bit of the stencil with what is drawn next, whether or not it is hidden; 0 marks nothing.
  void MarkInStencil(GLuint bit);
  // The lines program is in use.
  void DrawLine(const MeshDraw& draw) const;
  unsigned Features(const MeshDraw& draw) const;
  void BindTextures(const Material& material, unsigned features) const;
  void SetUniforms(const MeshDraw& draw) const;

  bool software_;
  const View* view_ = nullptr;
  const Lighting* lighting_ = nullptr;
  bool shadowed_ = false;
  bool marking_ = false;
  std::vector<MeshDraw> outlined_;
  Program lit_;
  Program depth_;
  Program lines_;
  GlObject scene_ = GlObject::NewBuffer();
  GlObject repeating_;
  GlObject clamping_ = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
};

}  // namespace karvoss
