/*
 * Builds GL programs from shader texts, one for each set of features that is asked for. The bits
 * of a set become #define lines ahead of the texts, so that one text serves every variant. Use
 * finds or builds the variant and makes it current; the header's Set then writes through the
 * locations that Build looked up, so Use must come first.
 */
#include "platform/render/gl/program.h"

#include "platform/log/log.h"
#include "platform/render/gl/shaders.h"

namespace karvoss {
namespace {

// Entry n goes with bit n of ShaderFeature, so the two keep one order: features 5, bits 0 and 2,
// define TEXTURED and WIDE_SHADOW_FILTER.
constexpr const char* kFeatureMacros[] = {
    "TEXTURED", "SHADOWED", "WIDE_SHADOW_FILTER", "POINT_LIT", "MAT_CAP", "HOLOGRAM", "UPGRADE",
    "INERTIA",  "FIRE",     "DEPTH_TESTED"};
// In the order of Uniform, whose values index `places`; the assertion compares the counts alone.
constexpr const char* kUniformNames[] = {
    "toClip", "toWorld",  "normalToWorld", "tint", "uvTransform", "shade", "surface",   "rim",
    "fill",   "lastPose", "inertia",       "fire", "across",      "area",  "maskPlace", "drawn"};
static_assert(std::size(kUniformNames) == static_cast<size_t>(Uniform::Count));

constexpr int kLongestMessage = 2000;

std::string Preamble(unsigned features) {
  // GLSL wants the version ahead of all else, macros included.
  std::string text = "#version 300 es\n";
  for (size_t bit = 0; bit < std::size(kFeatureMacros); ++bit) {
    if (features >> bit & 1) text += fmt::format("#define {}\n", kFeatureMacros[bit]);
  }
  return text.append(kSharedShaderText);
}

void Attach(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[kLongestMessage] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // Only marks it: GL keeps an attached shader as long as its program needs it.
  glDeleteShader(shader);
  if (!compiled) throw Failure("The graphics driver refused a shader: {}", message);
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[kLongestMessage] = "";
  glGetProgramInfoLog(program, sizeof message, nullptr, message);
  throw Failure("The graphics driver refused a pair of shaders: {}", message);
}

}  // namespace

GlObject CompileProgram(const std::string& vertex, const std::string& fragment) {
  GlObject program = GlObject::NewProgram();
  Attach(program.Name(), GL_VERTEX_SHADER, vertex);
  Attach(program.Name(), GL_FRAGMENT_SHADER, fragment);
  Link(program.Name());
  return program;
}

void Program::Use(unsigned features) {
  Variant& variant = variants_[features];
  // A new entry is empty, and stays so if Build throws, so the next Use tries again. Map entries
  // never move, which keeps `current_` valid as others join.
  if (!variant.program) variant = Build(features);
  current_ = &variant;
  glUseProgram(variant.program.Name());
}

Program::Variant Program::Build(unsigned features) const {
  Variant variant{CompileProgram(Preamble(features).append(kVertexInputsText).append(vertex_),
                                 Preamble(features).append(fragment_))};
  const GLuint program = variant.program.Name();

  glUseProgram(program);
  // Units belong to the program and are set once. A sampler that this variant lacks has place -1,
  // which GL ignores.
  glUniform1i(glGetUniformLocation(program, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowUnit);
  glUniform1i(glGetUniformLocation(program, "matCap"), kMatCapUnit);
  glUniform1i(glGetUniformLocation(program, "mask"), kMaskUnit);
  glUniform1i(glGetUniformLocation(program, "maskDepth"), kMaskDepthUnit);
  for (size_t i = 0; i < variant.places.size(); ++i) {
    variant.places[i] = glGetUniformLocation(program, kUniformNames[i]);
  }
  return variant;
}

}  // namespace karvoss
