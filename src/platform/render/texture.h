#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/maths/rect.h"
#include "platform/render/image.h"

namespace karvoss {

struct GpuTexture;

// A picture to draw with: an SVG drawing, pixels from memory, or what a camera drew. Texture coordinates
// start at the bottom left. Nothing here needs a GL context; pixels go to the GPU when first drawn.
class Texture {
 public:
  // The edges that keep their size when the picture is stretched, in pixels of the picture.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  };

  explicit Texture(Image pixels);
  // The root element may carry `data-border="8"` or `data-border="left bottom right top"`. Throws when the
  // text is no picture.
  static std::shared_ptr<Texture> FromSvg(std::string svg);
  // An empty picture for a camera's `targetTexture`.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);
  // One that holds depth alone, from 0 at the near plane to 1 at the far one, for shaders to read.
  static std::shared_ptr<Texture> DepthTarget(int width, int height);
  // A white disc whose alpha depends on the distance from its middle, in 0..1.
  static std::shared_ptr<Texture> Round(float (*alphaAt)(float));
  ~Texture();

  // For a drawing, the size it declares; it is rasterised again for every size it is shown at.
  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  Vec2 Size() const { return {Width(), Height()}; }
  const Border& SliceBorder() const { return border_; }
  bool HoldsDepth() const { return holdsDepth_; }

  // For a render target, what was last drawn into it.
  const Image& Pixels() const;
  // Changes show from the next frame drawn; call it again for later ones. A drawing becomes plain pixels.
  Image& EditPixels();
  // For hit tests; 0 outside 0..1.
  float AlphaAt(Vec2 uv) const;
  // Upright strips, in 0..1, that hold all that is not clear. Backdrops are mostly empty, and a software
  // renderer pays for every pixel it blends.
  const std::vector<Rect>& InkedPatches() const;

 private:
  friend struct GpuTexture;

  mutable Image pixels_;
  std::string svg_;
  Border border_;
  bool holdsDepth_ = false;
  mutable std::vector<Rect> patches_;
  mutable std::unique_ptr<GpuTexture> gpu_;
};

}  // namespace karvoss
