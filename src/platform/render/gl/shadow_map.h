#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/view.h"

namespace karvoss {

// The scene's depth as the sun sees it, over the near part of a camera's view. Its texture has room above the
// map for more depth that the scene reads, drawn just after the map while its framebuffer is bound: a
// software renderer draws all that as one batch, which the scene waits for once, and switching to a
// framebuffer of its own and back, or reading what was drawn there, would hold it up again.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  void Aim(const View& view, const Lighting& lighting);
  // What can throw a shadow into the view.
  Frustum Reach() const { return Frustum(toClip_); }
  // Where room of that size begins in the texture, which may be made anew for it: so before Draw. Room that
  // the texture cannot hold is cut off.
  glm::ivec2 Spare(glm::ivec2 room);
  // Clears the map and the room, and draws the casters into the map. Leaves its own framebuffer bound.
  void Draw(std::span<const MeshDraw> casters);

  // From the world to texture coordinates and depth.
  Mat4 ToMap() const;
  float TexelSize() const { return texelSize_; }
  GLuint Texture() const { return depth_.Name(); }
  glm::ivec2 TextureSize() const { return textureSize_; }

 private:
  void MakeTexture(glm::ivec2 size);

  int size_;
  glm::ivec2 textureSize_{};
  Mat4 toClip_{1};
  float texelSize_ = 0;
  Program program_;
  GlObject depth_;
  GlObject buffer_ = GlObject::NewFramebuffer();
  GlObject sampler_ = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
};

}  // namespace karvoss
