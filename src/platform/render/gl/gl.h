// The renderer's private view of OpenGL.
#pragma once

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

namespace karvoss {

// Counts the contexts of this process. GL objects end with theirs.
class GlContext {
 public:
  static int Generation() { return generation_; }
  static void Ended() { ++generation_; }

 private:
  static inline int generation_ = 1;
};

// Owns one GL object. It tests false once the context that made it has gone.
class GlObject {
 public:
  GlObject() = default;
  static GlObject NewBuffer() { return Make(glGenBuffers, glDeleteBuffers); }
  static GlObject NewTexture() { return Make(glGenTextures, glDeleteTextures); }
  static GlObject NewSampler() { return Make(glGenSamplers, glDeleteSamplers); }
  static GlObject NewVertexArray() { return Make(glGenVertexArrays, glDeleteVertexArrays); }
  static GlObject NewFramebuffer() { return Make(glGenFramebuffers, glDeleteFramebuffers); }
  static GlObject NewRenderbuffer() { return Make(glGenRenderbuffers, glDeleteRenderbuffers); }
  static GlObject NewProgram() {
    return Make([](GLsizei, GLuint* name) { *name = glCreateProgram(); },
                [](GLsizei, const GLuint* name) { glDeleteProgram(*name); });
  }

  GlObject(GlObject&& other) noexcept { *this = std::move(other); }
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(generation_, other.generation_);
    std::swap(release_, other.release_);
    return *this;
  }
  ~GlObject() {
    if (*this) release_(1, &name_);
  }

  explicit operator bool() const { return generation_ == GlContext::Generation(); }
  GLuint Name() const { return name_; }

 private:
  using Release = void (*)(GLsizei, const GLuint*);

  static GlObject Make(void (*create)(GLsizei, GLuint*), Release release) {
    GlObject object;
    create(1, &object.name_);
    object.generation_ = GlContext::Generation();
    object.release_ = release;
    return object;
  }

  GLuint name_ = 0;
  int generation_ = 0;
  Release release_ = nullptr;
};

inline void GlSwitch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// The places that the shaders give to their inputs.
enum VertexInput : GLuint { kPositionInput, kNormalInput, kUvInput, kColorInput, kFinishInput };
// Screen shaders take the units from kScreenUnit on, one for each texture they read.
enum TextureUnit : GLuint { kPictureUnit, kShadowUnit, kMatCapUnit, kMaskUnit, kMaskDepthUnit, kScreenUnit };

// Bytes are read as 0..1.
inline void GlVertexInput(VertexInput input, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(input);
  glVertexAttribPointer(input, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void GlFill(GLenum kind, const GlObject& buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(kind, buffer.Name());
  glBufferData(kind, items.size() * sizeof(T), items.data(), usage);
}

inline void GlBindTexture(TextureUnit unit, GLuint texture, const GlObject& sampler) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(unit, sampler.Name());
  glActiveTexture(GL_TEXTURE0);
}

// The widest and tallest texture that the driver makes.
inline int GlMaxTextureSize() {
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

inline GlObject GlMakeSampler(GLint minification, GLint wrap) {
  GlObject sampler = GlObject::NewSampler();
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, minification);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, wrap);
  return sampler;
}

}  // namespace karvoss
