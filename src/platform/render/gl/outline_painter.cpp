#include "platform/render/gl/outline_painter.h"

#include "platform/render/gl/device.h"
#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/material.h"

namespace karvoss {
namespace {

constexpr float kTiny = 1e-4f;

bool Outlined(const Material& material) {
  return material.HasKeyword("USE_OUTLINE") && material.GetFloat("_OutlineWidth") > 0 &&
         material.GetColor("_OutlineColor").a > 0;
}

// Reads 1 where the mask holds a mesh and 0 where it is clear, blended between texels as a filter blends.
GlObject MakeCoverageSampler() {
  GlObject sampler = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_COMPARE_FUNC, GL_GREATER);
  return sampler;
}

// Reads depth as it is, which drivers need not filter.
GlObject MakePointwiseSampler() {
  GlObject sampler = GlMakeSampler(GL_NEAREST, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return sampler;
}

// Whether the bound framebuffer has samples, whose edges the line then smooths as a mesh's are.
bool HasSamples() {
  GLint buffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
  return buffers > 0;
}

}  // namespace

GLuint OutlineBit(const Material& material) {
  if (!Outlined(material)) return 0;
  return material.HasKeyword("OUTLINE_THROUGH") ? 1u : 2u;
}

OutlinePainter::OutlinePainter()
    : depth_(kDepthVertexText, kDepthFragmentText),
      line_(kOutlineVertexText, kOutlineFragmentText),
      coverage_(MakeCoverageSampler()),
      pointwise_(MakePointwiseSampler()) {}

bool OutlinePainter::Prepare(const View& view, std::span<const MeshDraw> draws, ShadowMap& into) {
  lines_.clear();
  mask_ = &into;
  pixels_ = view.pixels;
  Gather(draws);
  for (Line& line : lines_) Measure(line, view);
  std::erase_if(lines_, [](const Line& line) { return glm::any(glm::lessThanEqual(line.high, line.low)); });
  if (!lines_.empty()) Lay(into);
  return !lines_.empty();
}

void OutlinePainter::Gather(std::span<const MeshDraw> draws) {
  for (const MeshDraw& draw : draws) {
    const Material& material = *draw.material;
    const GLuint bit = OutlineBit(material);
    if (bit == 0) continue;
    const Color color = material.GetColor("_OutlineColor");
    const float width = material.GetFloat("_OutlineWidth");
    auto line = std::ranges::find_if(lines_, [&](const Line& line) {
      return line.bit == bit && line.color == color && line.width == width;
    });
    if (line == lines_.end()) line = lines_.insert(line, {.bit = bit, .color = color, .width = width});
    line->draws.push_back(draw);
  }
}

// The width in pixels is that at the middle of the meshes, as a shifted copy of them would have it there.
void OutlinePainter::Measure(Line& line, const View& view) {
  Bounds bounds;
  for (const MeshDraw& draw : line.draws) bounds.Add(draw.bounds);
  const Vec2 half = view.pixels * 0.5f;
  const float middle = std::max((view.toClip * Vec4(bounds.Centre(), 1)).w, kTiny);
  const Vec2 right = Vec2(view.toClip * Vec4(view.right * line.width, 0)) * half / middle;
  const Vec2 up = Vec2(view.toClip * Vec4(view.up * line.width, 0)) * half / middle;
  line.across = {right, up};
  line.reach = static_cast<int>(std::ceil(std::max(Length(right), Length(up)))) + 1;

  Vec2 low{kInfinity}, high{-kInfinity};
  line.depth = 1;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 place{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z};
    const Vec4 clip = view.toClip * Vec4(place, 1);
    // A corner behind the eye can lie anywhere across the view.
    if (clip.w < kTiny) {
      low = {0, 0};
      high = view.pixels;
      line.depth = -1;
      break;
    }
    low = glm::min(low, (Vec2(clip) / clip.w + 1.f) * half);
    high = glm::max(high, (Vec2(clip) / clip.w + 1.f) * half);
    line.depth = std::max(std::min(line.depth, clip.z / clip.w), -1.f);
  }
  line.low = glm::max(glm::ivec2(glm::floor(low)) - line.reach, glm::ivec2(0));
  line.high = glm::min(glm::ivec2(glm::ceil(high)) + line.reach, glm::ivec2(view.pixels));
}

// Each line has a rectangle of the room of its own, in rows as wide as the texture can be, with room all
// round for what it reads. A line for which the texture has no room goes without.
void OutlinePainter::Lay(ShadowMap& into) {
  const int widest = GlMaxTextureSize();
  glm::ivec2 at{0, 0}, used{0, 0};
  for (Line& line : lines_) {
    const glm::ivec2 size = line.MaskSize();
    if (at.x > 0 && at.x + size.x > widest) at = {0, used.y};
    line.inMask = at + line.reach;
    at.x += size.x;
    used = glm::max(used, at + glm::ivec2(0, size.y));
  }
  const glm::ivec2 room = into.Spare(used);
  for (Line& line : lines_) line.inMask += room;
  std::erase_if(lines_, [&](const Line& line) {
    return glm::any(glm::greaterThan(line.inMask - line.reach + line.MaskSize(), into.TextureSize()));
  });
}

// Each line's meshes as the view sees them, moved by whole pixels into its rectangle, so that they cover the
// same pixels there as on the screen. Only depth is drawn, the nearest, and the room was cleared with the
// map.
void OutlinePainter::DrawMask(const View& view) {
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  depth_.Use();
  for (const Line& line : lines_) {
    const glm::ivec2 corner = line.inMask - line.reach;
    const glm::ivec2 size = line.MaskSize();
    glScissor(corner.x, corner.y, size.x, size.y);
    const glm::ivec2 shift = line.inMask - line.low;
    glViewport(shift.x, shift.y, static_cast<GLsizei>(view.pixels.x), static_cast<GLsizei>(view.pixels.y));
    for (const MeshDraw& draw : line.draws) {
      SetFacing(draw);
      depth_.Set(Uniform::ToClip, view.toClip * draw.toWorld);
      GpuMesh::Draw(*draw.mesh);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

void OutlinePainter::Draw() {
  if (lines_.empty()) return;
  // The lines that show through go last, over the others.
  std::ranges::stable_partition(lines_, [](const Line& line) { return line.bit != 1; });
  const bool smooth = HasSamples();
  GlSwitch(GL_SAMPLE_ALPHA_TO_COVERAGE, smooth);
  GlSwitch(GL_BLEND, false);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  // Neither depth nor stencil is written, so that a driver may test both before it works out a pixel of a
  // line that shows through. Others are tested at the depth of their meshes, which the pixel works out.
  glDepthMask(GL_FALSE);
  GlBindTexture(kMaskUnit, mask_->Texture(), coverage_);
  GlBindTexture(kMaskDepthUnit, mask_->Texture(), pointwise_);
  glBindVertexArray(layout_.Name());
  for (const Line& line : lines_) DrawLine(line, smooth);
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  lines_.clear();
}

// Without samples a pixel takes the line where the meshes would cover at least half of it; with them, as
// much of it as they would cover.
void OutlinePainter::DrawLine(const Line& line, bool smooth) {
  const bool through = line.bit == 1;
  glStencilFunc(GL_EQUAL, 0, line.bit);
  glDepthFunc(through ? GL_ALWAYS : GL_LEQUAL);
  line_.Use(through ? 0 : kDepthTested);
  const Vec2 low = Vec2(line.low) / pixels_ * 2.f - 1.f;
  const Vec2 high = Vec2(line.high) / pixels_ * 2.f - 1.f;
  line_.Set(Uniform::Area, Vec4{low, high});
  line_.Set(Uniform::Across, line.across);
  line_.Set(Uniform::MaskPlace, Vec4{Vec2(line.inMask - line.low), 1.f / Vec2(mask_->TextureSize())});
  line_.Set(Uniform::Drawn, Vec4{line.depth, smooth ? 1.f / 256 : 0.5f, smooth, 0});
  line_.Set(Uniform::Tint, line.color.Brightened(line.color.a).WithAlpha(1).ToVec4());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++Device::Current().statistics.drawCalls;
}

}  // namespace karvoss
