/*
 * Keeps rasterised glyphs on texture pages and tells where each one lies. GlyphAtlas::Find rounds
 * the size to a step and looks the glyph up; a new one is rasterised by Font and copied by
 * Atlas::Add into a place from Reserve. Only the latest page is filled, while earlier ones are
 * kept alive by the glyphs that point to them. All of this is one shared object without a lock.
 */
#include "platform/text/glyph_atlas.h"

#include <map>
#include <tuple>

#include "platform/render/texture.h"
#include "platform/state/process_state.h"

namespace karvoss {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMostPages = 6;
constexpr int kPadding = 2;
constexpr float kSmallestRendition = 8;
constexpr float kLargestRendition = 256;
constexpr float kWidestOutline = 0.25f;

// Small text is rasterised larger than it is shown, which lets glyphs sit between pixels without blurring.
// Sizes come in steps, so that a growing label does not fill the atlas.
int RenditionSize(float pixelSize) {
  constexpr float kStepsPerDoubling = 3, kOversampling = 1.5f, kOversampledUpTo = 64;
  const float wanted = std::max(pixelSize, std::min(pixelSize * kOversampling, kOversampledUpTo));
  // Rounds up to the next step: 20 pixels want 30 and get 32, while 100 are beyond the
  // oversampling and get 102.
  const float steps =
      std::ceil(std::log2(Clamp(wanted, kSmallestRendition, kLargestRendition)) * kStepsPerDoubling);
  return RoundToInt(std::exp2(steps / kStepsPerDoubling));
}

// Fills pages shelf by shelf.
struct Atlas {
  std::map<std::tuple<Typeface, char32_t, int, int>, AtlasGlyph> glyphs;
  std::shared_ptr<Texture> page;
  int pageCount = 0;
  glm::ivec2 cursor{};
  int shelfHeight = 0;

  glm::ivec2 Reserve(glm::ivec2 size) {
    // A glyph too wide for the rest of the shelf starts a new one, below the tallest glyph of the
    // old.
    if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > kPageSize) {
      page = std::make_shared<Texture>(Image(kPageSize, kPageSize, kWhite.WithAlpha(0)));
      ++pageCount;
      cursor = {};
      shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + glm::ivec2(size.x, 0));
  }

  AtlasGlyph Add(const GlyphBitmap& bitmap, float fontSize) {
    // A blank takes no room and has no page.
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 size{bitmap.width, bitmap.height};
    const glm::ivec2 corner = Reserve(size + 2 * kPadding) + kPadding;
    const std::span<Pixel> pixels = page->EditPixels().Pixels();
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // The bitmap has its top row first and the page its bottom row first, so rows are copied
        // in reverse.
        pixels[(corner.y + size.y - 1 - y) * kPageSize + corner.x + x].a = bitmap.coverage[y * size.x + x];
      }
    }
    // One pixel of the padding is drawn too, for a soft edge.
    const auto padded = [&](Vec2 low, float scale) {
      return Rect{(low - 1.f) / scale, (low + Vec2(size) + 1.f) / scale};
    };
    // Both rectangles grow by the same pixel, each in its own unit, so the picture is not
    // stretched.
    return {page, padded(corner, kPageSize), padded({bitmap.left, bitmap.top - size.y}, fontSize)};
  }
};

Atlas atlas;
KV_RESETS(atlas);

}  // namespace

const AtlasGlyph& GlyphAtlas::Find(Typeface typeface, char32_t code, float pixelSize, float outline) {
  // Emptying destroys the entries, so it waits for the start of a call, when the last result is no
  // longer promised. Copied glyphs still hold their pages.
  if (atlas.pageCount > kMostPages) atlas = {};
  const int size = RenditionSize(pixelSize);
  // Up to a quarter of a pixel is dropped before rounding up: at size 32, an outline of 0.07 is
  // 2.24 pixels and gives 2, and 0.05 is 1.6 and also gives 2. None stays 0.
  const int outlinePixels = CeilToInt(std::min(outline, kWidestOutline) * size - 0.25f);
  const auto [entry, isNew] = atlas.glyphs.try_emplace({typeface, code, size, outlinePixels});
  if (isNew) entry->second = atlas.Add(Font::Of(typeface).Rasterise(code, size, outlinePixels), size);
  return entry->second;
}

}  // namespace karvoss
