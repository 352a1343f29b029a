/*
 * Turns a Texture into something the GPU can sample: its pixels, a drawing rasterised near the
 * size shown, a mipmapped copy, or a framebuffer that was drawn into. Once there is such a
 * framebuffer, it takes the place of the others. Colours are premultiplied on the way up, and
 * ReadBack divides them out again.
 */
#include "platform/render/gl/gpu_texture.h"

#include "platform/render/texture.h"

namespace karvoss {
namespace {

// Drawings are rasterised in steps of this many to a doubling, so never more than 1.41 times too large:
// close enough for plain bilinear filtering, and few enough that things which grow stay cheap.
constexpr float kStepsPerDoubling = 2;
// Keeps a detail just above a step from going to the next: 1.01 is 0.03 steps up and stays at 0.
constexpr float kStepTolerance = 0.05f;
constexpr float kLongestRaster = 4096;
constexpr float kShortestRaster = 4;

// Rounds up, so a detail of 1.5, which is 1.17 steps, takes step 2 and twice the size. The limits
// win over that: a drawing 100 long stops at step 10, 3200 pixels, as step 11 would pass 4096.
int SizeStep(Vec2 size, float detail) {
  const float longest = std::max(size.x, size.y);
  const auto steps = [](float scale) { return std::log2(scale) * kStepsPerDoubling; };
  return Clamp(CeilToInt(steps(detail) - kStepTolerance), CeilToInt(steps(kShortestRaster / longest)),
               FloorToInt(steps(kLongestRaster / longest)));
}

Image Rasterise(const std::string& svg, Vec2 size, int step) {
  // The height follows the rounded width: 100 x 50 at step 3 gives 283 x 141.
  const int width = std::max(1, RoundToInt(size.x * std::exp2(step / kStepsPerDoubling)));
  return Image::FromSvg(svg, width, std::max(1, FloorToInt(double{size.y} * width / size.x)));
}

GlObject Upload(Image image) {
  for (Pixel& pixel : image.Pixels()) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  GlObject texture = GlObject::NewTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.Pixels().data());
  return texture;
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture) {
  if (!texture.gpu_) texture.gpu_ = std::make_unique<GpuTexture>();
  return *texture.gpu_;
}

GLuint GpuTexture::Flat(const Texture& texture, float detail) {
  GpuTexture& gpu = Of(texture);
  if (gpu.target_) return gpu.target_.ColorTexture();
  const int step = texture.svg_.empty() ? 0 : SizeStep(texture.Size(), detail);
  GlObject& raster = gpu.rasters_[step];
  // Step 0 takes the stored pixels, even for a drawing. An entry just made, or left from a context
  // that has ended, tests false and is filled.
  if (!raster) raster = Upload(step == 0 ? texture.pixels_ : Rasterise(texture.svg_, texture.Size(), step));
  return raster.Name();
}

GLuint GpuTexture::Mipmapped(const Texture& texture) {
  GpuTexture& gpu = Of(texture);
  if (gpu.target_) return gpu.target_.ColorTexture();
  if (!gpu.mipmapped_) {
    gpu.mipmapped_ = Upload(texture.pixels_);
    // Works on the bound texture, which is the one that Upload has just left bound.
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  return gpu.mipmapped_.Name();
}

Framebuffer& GpuTexture::Target(const Texture& texture) {
  GpuTexture& gpu = Of(texture);
  gpu.target_.Prepare(
      {texture.Width(), texture.Height()}, 0,
      texture.HoldsDepth() ? Framebuffer::Holds::DepthTexture : Framebuffer::Holds::ColorAndDepth);
  gpu.holdsDepth_ = texture.HoldsDepth();
  // ReadBack clears this mark, so Target must be called again before each later drawing that is to
  // be fetched.
  gpu.drawnInto_ = true;
  return gpu.target_;
}

void GpuTexture::ReadBack(Image& pixels) {
  // Depth has no pixels to show.
  if (!std::exchange(drawnInto_, false) || !target_ || holdsDepth_) return;
  pixels = target_.Read();
  for (Pixel& pixel : pixels.Pixels()) {
    if (pixel.a == 0) continue;
    // For example, 100 at alpha 128 gives 199. A colour above its alpha would overflow a byte, as
    // 200 at alpha 100 gives 510, hence the limit.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = std::min(*channel * 255 / pixel.a, 255);
  }
}

}  // namespace karvoss
