/*
 * Holds a picture's pixels and keeps them in step with what is derived from them: the SVG text,
 * the inked patches and the GPU copy. Reading goes through Pixels, which first fetches what the
 * GPU holds; editing goes through EditPixels, which then drops all three. The patches are worked
 * out when first asked for.
 */
#include "platform/render/texture.h"

#include <sstream>

#include <pugixml.hpp>

#include "platform/log/log.h"
#include "platform/render/gl/gpu_texture.h"

namespace karvoss {
namespace {

Texture::Border ParseBorder(const char* text) {
  std::istringstream stream(text);
  std::vector<float> widths;
  for (float width = 0; stream >> width;) widths.push_back(width);
  // Reading must have stopped at the end of the text: "8px" yields 8 but stops at the p, and is
  // refused.
  if (!stream.eof() || (widths.size() != 1 && widths.size() != 4)) {
    throw Failure("data-border takes one number, or four: left bottom right top");
  }
  widths.resize(4, widths.front());
  return {widths[0], widths[1], widths[2], widths[3]};
}

// Empty when those columns are clear.
Rect InkedPatch(const Image& image, int left, int right) {
  // Smaller rasters and filtering spread ink a little.
  constexpr int kMargin = 3;
  // Ink just outside the columns counts too, as it may spread into them. The patch itself keeps to
  // its columns, so that neighbouring strips do not overlap and blend twice.
  const int first = std::max(left - kMargin, 0);
  const int count = std::min(right + kMargin, image.Width()) - first;
  // Starts inside out, and stays empty if no row has ink. Ink in rows 10 to 19 gives 7 to 23.
  Rect patch{{left, kInfinity}, {right, -kInfinity}};
  for (int y = 0; y < image.Height(); ++y) {
    if (std::ranges::none_of(image.Pixels().subspan(y * image.Width() + first, count), &Pixel::a)) continue;
    patch.min.y = std::min<float>(patch.min.y, y - kMargin);
    patch.max.y = y + 1 + kMargin;
  }
  const Vec2 size{image.Width(), image.Height()};
  return kUnitRect.Intersection({patch.min / size, patch.max / size});
}

}  // namespace

Texture::Texture(Image pixels) : pixels_(std::move(pixels)) {}

// Defined here because the header only declares GpuTexture, and a unique_ptr needs the whole type
// to delete it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromSvg(std::string svg) {
  // The rasteriser draws what it can of a broken file and says nothing, so the text is checked first.
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size()); !result) {
    const auto end = svg.begin() + std::min<ptrdiff_t>(result.offset, std::ssize(svg));
    throw Failure("line {}: {}", 1 + std::count(svg.begin(), end, '\n'), result.description());
  }
  const pugi::xml_node root = document.child("svg");
  if (!root) throw Failure("the root element is not <svg>");

  auto texture = std::make_shared<Texture>(Image::FromSvg(svg));
  if (const auto border = root.attribute("data-border")) texture->border_ = ParseBorder(border.value());
  // Moved last, since the text is still needed above.
  texture->svg_ = std::move(svg);
  return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  return std::make_shared<Texture>(Image(std::max(width, 1), std::max(height, 1)));
}

std::shared_ptr<Texture> Texture::DepthTarget(int width, int height) {
  auto texture = RenderTarget(width, height);
  texture->holdsDepth_ = true;
  return texture;
}

std::shared_ptr<Texture> Texture::Round(float (*alphaAt)(float)) {
  constexpr int kSize = 128;
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixels 0..127 to -1..1, so the outermost ones are at least 1 from the middle and stay
      // clear.
      const float distance = Length(Vec2{x, y} * (2.f / (kSize - 1)) - 1.f);
      image.SetPixel(x, y, kWhite.WithAlpha(distance < 1 ? alphaAt(distance) : 0));
    }
  }
  return std::make_shared<Texture>(std::move(image));
}

const Image& Texture::Pixels() const {
  if (gpu_) gpu_->ReadBack(pixels_);
  return pixels_;
}

Image& Texture::EditPixels() {
  // Must come before the reset below, or what was drawn on the GPU would be lost.
  Pixels();
  svg_.clear();
  patches_.clear();
  gpu_.reset();
  return pixels_;
}

const std::vector<Rect>& Texture::InkedPatches() const {
  constexpr int kStripWidth = 64;
  if (!patches_.empty()) return patches_;
  // Only a drawing's pixels are sure to stay the same until EditPixels; a render target changes
  // with each drawing, so it counts as full.
  if (svg_.empty()) return patches_ = {kUnitRect};
  for (int left = 0; left < Width(); left += kStripWidth) {
    const Rect patch = InkedPatch(pixels_, left, std::min(left + kStripWidth, Width()));
    if (!patch.IsEmpty()) patches_.push_back(patch);
  }
  return patches_;
}

float Texture::AlphaAt(Vec2 uv) const {
  // Written as a negation so that NaN, which fails every comparison, also gives 0.
  if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0;
  const Vec2 pixel = uv * Size();
  return Pixels().GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y)).a;
}

}  // namespace karvoss
