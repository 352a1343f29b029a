#pragma once

#include <memory>

#include "platform/maths/rect.h"
#include "platform/text/font.h"

namespace karvoss {

class Texture;

struct AtlasGlyph {
  std::shared_ptr<const Texture> page;  // White, with the glyph in its alpha; none for a blank.
  Rect uv;
  Rect area;  // Around the pen, as fractions of the font size.
};

// Glyphs are rasterised when first drawn, at about the size they have on screen.
class GlyphAtlas {
 public:
  // `outline` is a fraction of the font size. The result is good until the next call.
  static const AtlasGlyph& Find(Typeface typeface, char32_t code, float pixelSize, float outline);
};

}  // namespace karvoss
