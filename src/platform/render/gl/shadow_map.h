#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/view.h"

namespace karvoss {

// The scene's depth as the sun sees it, over the near part of a camera's view.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  void Aim(const View& view, const Lighting& lighting);
  // What can throw a shadow into the view.
  Frustum Reach() const { return Frustum(toClip_); }
  // Leaves its own framebuffer bound.
  void Draw(std::span<const MeshDraw> casters);

  // From the world to texture coordinates and depth.
  Mat4 ToMap() const;
  float TexelSize() const { return texelSize_; }

 private:
  int size_;
  Mat4 toClip_{1};
  float texelSize_ = 0;
  Program program_;
  GlObject depth_ = GlObject::NewTexture();
  GlObject buffer_ = GlObject::NewFramebuffer();
  GlObject sampler_ = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
};

}  // namespace karvoss
