/*
 * Fills a rectangle of the bound framebuffer with a screen shader whose uniforms are found by
 * asking the driver and filled by name. Draw finds or compiles the program, sends the material's
 * values and pictures, sets blending and depth for the pass, draws one strip of four corners and
 * then puts the shared depth and blend functions back. Show and LayDepth go through the same path
 * with small shaders of their own.
 */
#include "platform/render/gl/screen_painter.h"

#include "platform/render/gl/device.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/program.h"
#include "platform/render/screen_shader.h"

namespace karvoss {
namespace {

// The four corners of the rectangle, as a strip, with no vertex buffer.
constexpr std::string_view kVertexText = R"(#version 300 es
uniform vec4 area;  // Left, bottom, right, top, in clip space.
out vec2 uv;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  uv = corner;
  gl_Position = vec4(mix(area.xy, area.zw, corner), 0.0, 1.0);
}
)";

// A depth texture holds its value in red alone, so red is spread over the three colours: a depth
// of 0.25 shows as the grey (0.25, 0.25, 0.25).
constexpr std::string_view kShowText = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform float showsDepth;
in vec2 uv;
out vec4 color;
void main() {
  vec4 seen = texture(picture, uv);
  color = showsDepth > 0.5 ? vec4(seen.rrr, 1.0) : seen;
}
)";

// The colour is a filler, since LayDepth masks colour writes while this runs.
constexpr std::string_view kLayDepthText = R"(#version 300 es
precision highp float;
uniform highp sampler2D depth;
in vec2 uv;
out vec4 color;
void main() {
  gl_FragDepth = texture(depth, uv).r;
  color = vec4(0.0);
}
)";

constexpr int kLongestName = 128;

// For depth read without a comparison, which OpenGL ES 3.0 does not filter: with a linear filter
// such a texture counts as incomplete.
GlObject MakePointwiseSampler() {
  GlObject sampler = GlMakeSampler(GL_NEAREST, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return sampler;
}

void SetBlend(Blend blend) {
  GlSwitch(GL_BLEND, blend != Blend::Opaque);
  glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// A pass covers what lies there: depth is written where the shader sets it, and tested nowhere.
void SetDepth(bool written) {
  glDepthMask(written ? GL_TRUE : GL_FALSE);
  glDepthFunc(written ? GL_ALWAYS : GL_LEQUAL);
  // GL writes no depth while the test is off, so a pass that writes it keeps the test on and lets
  // GL_ALWAYS pass every pixel.
  GlSwitch(GL_DEPTH_TEST, written);
}

// The blend switch, the depth mask and culling stay as the pass left them.
void RestoreState() {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace

ScreenPainter::ScreenPainter() : pointwise_(MakePointwiseSampler()) {}

const ScreenPainter::Built& ScreenPainter::Build(const ScreenShader& shader) {
  // Shaders with equal texts share one program. The reference stays good as more are added,
  // because map entries do not move.
  if (const auto found = built_.find(shader.Text()); found != built_.end()) return found->second;
  Built built{CompileProgram(std::string(kVertexText), shader.Text())};
  const GLuint program = built.program.Name();
  built.area = glGetUniformLocation(program, "area");
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[kLongestName] = "";
    GLint size = 0;
    Input input;
    glGetActiveUniform(program, i, sizeof name, nullptr, &size, &input.type, name);
    input.name = name;
    input.place = glGetUniformLocation(program, name);
    // Draw works `area` out itself, so it is not looked for in the material.
    if (input.name != "area") built.inputs.push_back(std::move(input));
  }
  return built_.emplace(shader.Text(), std::move(built)).first->second;
}

void ScreenPainter::SetInputs(const Built& built, const ScreenMaterial& material) const {
  GLuint unit = kScreenUnit;
  for (const Input& input : built.inputs) {
    const ShaderProperties& own = material;
    // Chosen for each input by itself: the material's own value wins, and the global properties
    // stand in for what it lacks.
    const ShaderProperties& from = own.Has(input.name) ? own : ShaderProperties::Global();
    if (input.type == GL_FLOAT) {
      glUniform1f(input.place, from.GetFloat(input.name));
    } else if (input.type == GL_FLOAT_VEC4) {
      // A vec4 may have been set as a vector or as a colour; the colour is the fallback.
      const Vec4 value = from.GetVector(input.name, from.GetColor(input.name).ToVec4());
      glUniform4fv(input.place, 1, &value.x);
    } else if (input.type == GL_SAMPLER_2D) {
      const Texture* picture = from.GetTexture(input.name).Get();
      const GLuint name = picture ? GpuTexture::Flat(*picture, 1) : 0;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, name);
      glBindSampler(unit, (picture && picture->HoldsDepth() ? pointwise_ : smooth_).Name());
      // Only samplers use up a unit, so pictures take kScreenUnit and those after it in the order
      // the driver lists them.
      glUniform1i(input.place, GLint(unit++));
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

void ScreenPainter::Draw(const ScreenMaterial& material, Blend blend, Vec2 pixels, Rect area) {
  const ScreenShader& shader = material.Shader();
  const Built& built = Build(shader);
  glUseProgram(built.program.Name());
  SetInputs(built, material);
  // From pixels to clip space, as the viewport spans the whole framebuffer: with 800 pixels
  // across, an area from 200 to 400 runs from -0.5 to 0.
  const Vec2 low = area.min / pixels * 2.f - 1.f;
  const Vec2 high = area.max / pixels * 2.f - 1.f;
  glUniform4f(built.area, low.x, low.y, high.x, high.y);

  glViewport(0, 0, GLsizei(pixels.x), GLsizei(pixels.y));
  glDisable(GL_CULL_FACE);
  SetBlend(blend);
  SetDepth(shader.WritesDepth());
  glBindVertexArray(layout_.Name());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++Device::Current().statistics.drawCalls;
  RestoreState();
}

void ScreenPainter::Show(const std::shared_ptr<Texture>& picture, Vec2 pixels, Rect area) {
  // Kept between calls; only the material is made anew for each picture.
  static const auto shader = std::make_shared<const ScreenShader>("", std::string(kShowText));
  ScreenMaterial material(shader);
  material.SetTexture("picture", picture);
  material.SetFloat("showsDepth", picture->HoldsDepth() ? 1 : 0);
  Draw(material, Blend::Opaque, pixels, area);
}

void ScreenPainter::LayDepth(const std::shared_ptr<Texture>& depth, Vec2 pixels) {
  static const auto shader = std::make_shared<const ScreenShader>("", std::string(kLayDepthText));
  ScreenMaterial material(shader);
  material.SetTexture("depth", depth);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  Draw(material, Blend::Opaque, pixels);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace karvoss
