#include "platform/render/gl/shadow_map.h"

#include "platform/maths/rotation.h"
#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/mesh.h"

namespace karvoss {
namespace {

// How far towards the sun, beyond the view, things still throw their shadows into it.
constexpr float kCasterMargin = 60;
constexpr float kSizeStepsPerDoubling = 6;
// Rows between the map and the room above it, cleared, so that a filter reading just past the map's edge
// finds nothing there that throws a shadow.
constexpr int kGap = 2;
// The room grows by this much at a time, and never shrinks, so that the texture is seldom made anew.
constexpr int kRoomStep = 128;

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size), program_(kDepthVertexText, kDepthFragmentText) {
  MakeTexture({size, size});
  glSamplerParameteri(sampler_.Name(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::MakeTexture(glm::ivec2 size) {
  textureSize_ = size;
  depth_ = GlObject::NewTexture();
  glBindTexture(GL_TEXTURE_2D, depth_.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, buffer_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Name(), 0);
}

glm::ivec2 ShadowMap::Spare(glm::ivec2 room) {
  const glm::ivec2 at{0, size_ + kGap};
  const glm::ivec2 needed = at + (room + kRoomStep - 1) / kRoomStep * kRoomStep;
  if (glm::any(glm::greaterThan(at + room, textureSize_)))
    MakeTexture(glm::min(glm::max(textureSize_, needed), glm::ivec2(GlMaxTextureSize())));
  return at;
}

void ShadowMap::Aim(const View& view, const Lighting& lighting) {
  const Mat4 toSun =
      glm::mat4_cast(Inverse(LookRotation(lighting.sunDirection, Cross(lighting.sunDirection, kRight))));
  Bounds seen;
  for (float depth : {0.f, lighting.shadowDistance}) {
    for (Vec3 corner : view.CornersAt(depth)) seen.Add(Vec3(toSun * Vec4(corner, 1)));
  }
  // The map grows in steps and moves by whole texels, or shadows would crawl as the camera travels.
  const Vec2 steps = glm::ceil(glm::log2(Vec2(seen.Size())) * kSizeStepsPerDoubling);
  const Vec2 texel = glm::exp2(steps / kSizeStepsPerDoubling) / static_cast<float>(size_);
  const Vec2 low = glm::floor(Vec2(seen.min) / texel) * texel;
  const Vec2 high = low + texel * static_cast<float>(size_);
  toClip_ = glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - kCasterMargin, seen.max.z) * toSun;
  texelSize_ = std::max(texel.x, texel.y);
}

void ShadowMap::Draw(std::span<const MeshDraw> casters) {
  glBindFramebuffer(GL_FRAMEBUFFER, buffer_.Name());
  glViewport(0, 0, size_, size_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Nothing of the map spills into the room, where drivers that draw past the edges of the view would put it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, size_, size_);
  glEnable(GL_CULL_FACE);
  program_.Use();
  for (const MeshDraw& caster : casters) {
    // Only the sides turned from the sun are drawn. They are in shade anyway, so nothing shadows itself
    // in stripes, and sheets of ground cost nothing.
    glFrontFace(IsMirrored(caster.toWorld) ? GL_CW : GL_CCW);
    program_.Set(Uniform::ToClip, toClip_ * caster.toWorld);
    GpuMesh::Draw(*caster.mesh);
  }
  glDisable(GL_SCISSOR_TEST);
  GlBindTexture(kShadowUnit, depth_.Name(), sampler_);
}

Mat4 ShadowMap::ToMap() const {
  const Vec2 share = static_cast<float>(size_) / Vec2(textureSize_);
  return glm::scale(Mat4{1}, {share, 1}) * glm::scale(glm::translate(Mat4{1}, Vec3(0.5f)), Vec3(0.5f)) *
         toClip_;
}

}  // namespace karvoss
