/*
 * Makes pictures to draw into, and copies them to other framebuffers or into an Image. Prepare
 * comes first, as the copies and Read rely on the size and buffers it has stored. The copies and
 * Read change the framebuffer bindings, and Prepare does so only when it remakes the buffers, so
 * callers bind what they draw into themselves.
 */
#include "platform/render/gl/framebuffer.h"

#include "platform/log/log.h"

namespace karvoss {
namespace {

GlObject AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  GlObject buffer = GlObject::NewRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

GlObject AttachColorTexture(glm::ivec2 size) {
  GlObject texture = GlObject::NewTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  return texture;
}

// Of the format of the other pictures' depth, so that it can be copied from them. Depth textures are read
// point by point: drivers need not filter them.
GlObject AttachDepthTexture(glm::ivec2 size) {
  GlObject texture = GlObject::NewTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so colour is neither written nor read. The framebuffer object
  // keeps this setting.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  return texture;
}

}  // namespace

void Framebuffer::Prepare(glm::ivec2 size, int samples, Holds holds) {
  // Once the context has gone `buffer_` tests false, so the buffers are remade even at the same
  // size.
  if (buffer_ && size == size_ && samples == samples_ && holds == holds_) return;
  size_ = size;
  samples_ = samples;
  holds_ = holds;
  buffer_ = GlObject::NewFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, buffer_.Name());
  if (holds == Holds::DepthTexture) {
    color_ = AttachDepthTexture(size);
    depth_ = {};
  } else {
    color_ = samples ? AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples)
                     : AttachColorTexture(size);
    depth_ = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Without this, the next call with the same arguments would return early with an incomplete
    // framebuffer.
    buffer_ = {};
    throw Failure("The graphics driver cannot draw a picture of {} x {} pixels.", size.x, size.y);
  }
  // New storage has undefined contents, and glClear skips depth while its mask is off. Depth that
  // goes with a colour is left for whoever draws to clear.
  glClearColor(0, 0, 0, 0);
  glDepthMask(GL_TRUE);
  glClear(holds == Holds::DepthTexture ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

void Framebuffer::CopyDepthTo(GLuint destination) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyTo(GLuint destination) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // A source with samples needs equal rectangles here; its samples are merged into one colour a
  // pixel.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Framebuffer::Read() const {
  Image image(size_.x, size_.y);
  // glReadPixels cannot read a framebuffer with samples, so this is for one prepared with none.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  return image;
}

}  // namespace karvoss
