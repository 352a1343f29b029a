#pragma once

#include "platform/render/gl/gl.h"
#include "platform/render/image.h"

namespace karvoss {

// Colour and depth to draw into, off the screen, or depth alone.
class Framebuffer {
 public:
  enum class Holds { ColorAndDepth, DepthTexture };

  // Makes or remakes the buffers when they are not as asked. With samples, the colour is no texture.
  void Prepare(glm::ivec2 size, int samples = 0, Holds holds = Holds::ColorAndDepth);
  explicit operator bool() const { return static_cast<bool>(buffer_); }

  GLuint Name() const { return buffer_.Name(); }
  glm::ivec2 Size() const { return size_; }
  // For one that holds a depth texture, that texture.
  GLuint ColorTexture() const { return color_.Name(); }
  void CopyTo(GLuint destination) const;
  // Into one of the same size; with samples, one of each pixel's is kept.
  void CopyDepthTo(GLuint destination) const;
  // As stored: alpha is premultiplied.
  Image Read() const;

 private:
  GlObject buffer_;
  GlObject color_;
  GlObject depth_;
  glm::ivec2 size_{};
  int samples_ = 0;
  Holds holds_ = Holds::ColorAndDepth;
};

}  // namespace karvoss
