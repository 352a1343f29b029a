#pragma once

#include <map>

#include "platform/render/gl/framebuffer.h"

namespace karvoss {

class Texture;

// What the GPU holds of a Texture, always with premultiplied alpha.
struct GpuTexture {
  // For showing at `detail` screen pixels a pixel.
  static GLuint Flat(const Texture& texture, float detail);
  // At its own size, with smaller copies for surfaces that recede.
  static GLuint Mipmapped(const Texture& texture);
  // From now on the texture is what gets drawn into this.
  static Framebuffer& Target(const Texture& texture);

  // Fetches what was drawn since the last time.
  void ReadBack(Image& pixels);

 private:
  static GpuTexture& Of(const Texture& texture);

  std::map<int, GlObject> rasters_;  // By size step.
  GlObject mipmapped_;
  Framebuffer target_;
  bool drawnInto_ = false;
  bool holdsDepth_ = false;
};

}  // namespace karvoss
