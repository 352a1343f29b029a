/*
 * Measures and rasterises single characters through SDL_ttf. Each Font opens its file twice: one
 * face stays at kMeasuringSize and answers for advances, kerning and cap height, while Rasterise
 * resizes the other, so drawing does not disturb the measures. Advance and Rasterise both ask
 * HowToDraw first, so a character's width and its picture agree on whether it is a glyph, a box or
 * nothing. Measures are cached in Faces when first asked for and kept as long as the Font; nothing
 * here locks them.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/text/utf8.h"

namespace karvoss {
namespace {

// The library measures in whole pixels, so measures are taken from a very large rendition.
constexpr int kMeasuringSize = 1000;
constexpr float kTextLineHeight = 1.22f;
constexpr float kTitleLineHeight = 1.f;
// The box that stands for a character that the font lacks, in fractions of the font size; its height is that
// of a capital.
constexpr float kBoxAdvance = 0.6f;
// The same margin remains on the right: 0.08 + 0.44 + 0.08 makes up the advance of 0.6.
constexpr float kBoxLeft = 0.08f;
constexpr float kBoxWidth = 0.44f;
constexpr float kBoxStroke = 0.07f;

using FaceHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FaceHandle Open(const char* path) {
  // The library is started by whichever font opens first. If that fails, no font is opened and the
  // null handle leads to the throw.
  FaceHandle face(TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path, kMeasuringSize) : nullptr,
                  TTF_CloseFont);
  if (!face) throw Failure("cannot read the font {}: {}", path, TTF_GetError());
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
  // The pitch counts bytes, so the row is found before the cast to whole pixels. This needs a
  // surface of 32 bits per pixel; the return type cuts off whatever the shift leaves above the
  // alpha.
  return reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift;
}

// The library renders a whole line's height, most of which is empty.
GlyphBitmap CropToInk(const SDL_Surface& surface) {
  // The bounds start inside out, so a surface without ink leaves `right` at -1 and gives an empty
  // bitmap.
  int left = surface.w, right = -1, top = surface.h, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < left) return {};
  // The top is still counted from the surface's upper edge, hence negative or zero; Rasterise adds
  // the height of that edge above the baseline.
  GlyphBitmap bitmap{right - left + 1, bottom - top + 1, left, -top};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) bitmap.coverage.push_back(AlphaAt(surface, x, y));
  }
  return bitmap;
}

// Overlapping stamps keep the greater coverage instead of adding up. Nothing is clipped, so the
// target must have room for the whole glyph at this corner.
void Stamp(GlyphBitmap& target, const GlyphBitmap& glyph, int left, int top, float strength) {
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      uint8_t& pixel = target.coverage[(top + y) * target.width + left + x];
      pixel = std::max(pixel, static_cast<uint8_t>(glyph.coverage[y * glyph.width + x] * strength));
    }
  }
}

// Stamps the glyph at every point of a disc with a soft rim.
GlyphBitmap Grown(const GlyphBitmap& glyph, int radius) {
  GlyphBitmap grown{glyph.width + 2 * radius, glyph.height + 2 * radius, glyph.left - radius,
                    glyph.top + radius};
  grown.coverage.resize(grown.width * grown.height);
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      const float strength =
          std::min(1.f, radius + 1 - std::hypot(static_cast<float>(x), static_cast<float>(y)));
      // With a radius of 1, the offset (1, 0) has full strength and (1, 1) has 2 - 1.41 = 0.59.
      // With a radius of 3, the corner (3, 3) comes out below zero and is skipped.
      if (strength > 0) Stamp(grown, glyph, radius + x, radius + y, strength);
    }
  }
  return grown;
}

GlyphBitmap HollowBox(int pixelSize, float capHeight) {
  // The least sizes keep a tiny box hollow: 3 pixels across with a stroke of 1 leave one empty in
  // the middle. The box's top equals its height, which stands it on the baseline.
  const int width = std::max(3, static_cast<int>(std::lround(kBoxWidth * pixelSize)));
  const int height = std::max(3, static_cast<int>(std::lround(capHeight * pixelSize)));
  const int stroke = std::max(1, static_cast<int>(std::lround(kBoxStroke * pixelSize)));
  GlyphBitmap box{width, height, static_cast<int>(std::lround(kBoxLeft * pixelSize)), height};
  box.coverage.resize(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool onEdge = x < stroke || y < stroke || x >= width - stroke || y >= height - stroke;
      box.coverage[y * width + x] = onEdge ? 255 : 0;
    }
  }
  return box;
}

}  // namespace

struct Font::Faces {
  FaceHandle measuring;
  FaceHandle drawing;
  int drawingSize = kMeasuringSize;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<uint64_t, float> kernings;
  std::unordered_map<char32_t, bool> provided;
};

Font& Font::Of(Typeface typeface) {
  // The first call opens all three files, whichever typeface it asks for. If one cannot be read,
  // that call throws, and the next call tries that font again.
  static Font text(KARVOSS_TEXT_FONT, kTextLineHeight);
  static Font bold(KARVOSS_BOLD_FONT, kTextLineHeight);
  static Font title(KARVOSS_TITLE_FONT, kTitleLineHeight);
  return typeface == Typeface::Title ? title : typeface == Typeface::Bold ? bold : text;
}

Font::Font(const char* path, float lineHeight)
    : faces_(new Faces{Open(path), Open(path)}), lineHeight_(lineHeight) {
  int top = 0;
  TTF_GlyphMetrics32(faces_->measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight_ = static_cast<float>(top) / kMeasuringSize;
}

Font::~Font() = default;

Font::Drawn Font::HowToDraw(char32_t code) {
  const auto [entry, isNew] = faces_->provided.try_emplace(code);
  if (isNew) entry->second = TTF_GlyphIsProvided32(faces_->measuring.get(), code) != 0;
  if (entry->second) return Drawn::AsItself;
  return IsControlCharacter(code) || IsFormatCharacter(code) || IsOtherSpace(code) ? Drawn::AsNothing
                                                                                   : Drawn::AsBox;
}

float Font::Advance(char32_t code) {
  if (const auto known = faces_->advances.find(code); known != faces_->advances.end()) return known->second;
  float advance = 0;
  switch (HowToDraw(code)) {
    case Drawn::AsItself: {
      int measured = 0;
      TTF_GlyphMetrics32(faces_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &measured);
      advance = static_cast<float>(measured) / kMeasuringSize;
      break;
    }
    case Drawn::AsBox: advance = kBoxAdvance; break;
    case Drawn::AsNothing: advance = IsOtherSpace(code) ? Advance(U' ') : 0; break;
  }
  // The entry is made only now, because the nested call for the plain space may insert into the
  // same map, and a rehash would invalidate an iterator held across it.
  return faces_->advances[code] = advance;
}

float Font::Kerning(char32_t before, char32_t code) {
  // The pair is ordered, with `before` in the upper 32 bits, so AV and VA have separate entries.
  // Without the widening, a shift by 32 would be undefined.
  const auto [entry, isNew] = faces_->kernings.try_emplace(uint64_t{before} << 32 | code);
  if (isNew) {
    entry->second =
        static_cast<float>(TTF_GetFontKerningSizeGlyphs32(faces_->measuring.get(), before, code)) /
        kMeasuringSize;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, int pixelSize, int outlinePixels) {
  if (const Drawn drawn = HowToDraw(code); drawn != Drawn::AsItself) {
    if (drawn == Drawn::AsNothing) return {};
    const GlyphBitmap box = HollowBox(pixelSize, capHeight_);
    return outlinePixels > 0 ? Grown(box, outlinePixels) : box;
  }
  TTF_Font* face = faces_->drawing.get();
  // Setting a size makes the library drop its cached glyphs, so it is done only when the size
  // differs from the last one.
  if (std::exchange(faces_->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  GlyphBitmap glyph = CropToInk(*surface);
  // A blank such as the space leaves here, before an outline could grow it.
  if (glyph.coverage.empty()) return glyph;

  // The surface grows to hold a glyph that starts left of the pen or rises above the ascent.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
  // Only a negative bearing counts, since a positive one is already in the surface as empty
  // columns. Upwards, the surface starts at the higher of ascent and glyph: with an ascent of 40
  // and the first ink in row 12, the top is 28; a glyph that rises to 43 has its ink in row 0 and
  // gets 43.
  glyph.left += std::min(left, 0);
  glyph.top += std::max(top, TTF_FontAscent(face));
  return outlinePixels > 0 ? Grown(glyph, outlinePixels) : glyph;
}

}  // namespace karvoss
