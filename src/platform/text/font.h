#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/reflect/enum_names.h"

namespace karvoss {

// Title is Bebas Neue, which has capitals only; the other two are Play.
KV_ENUM(Typeface, Text, Bold, Title);

// The coverage of one glyph, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // From the pen to the left column.
  int top = 0;   // From the baseline up to the top row.
  std::vector<uint8_t> coverage;
};

// Measures are fractions of the font size and free of hinting, so a text breaks into the same lines at
// every window size. Nothing here needs a window.
class Font {
 public:
  // Throws when the font's file cannot be read.
  static Font& Of(Typeface typeface);
  ~Font();

  // A character that the font lacks is measured and drawn as a hollow box, the same in every typeface, so
  // that the player sees that something is there; the spaces and the invisible steering characters that it
  // lacks are measured as a space and as nothing.
  float Advance(char32_t code);
  float Kerning(char32_t before, char32_t code);
  float CapHeight() const { return capHeight_; }
  float LineHeight() const { return lineHeight_; }

  // With an outline, the result is the glyph grown by that many pixels.
  GlyphBitmap Rasterise(char32_t code, int pixelSize, int outlinePixels);

 private:
  struct Faces;
  Font(const char* path, float lineHeight);

  enum class Drawn { AsItself, AsBox, AsNothing };
  Drawn HowToDraw(char32_t code);

  std::unique_ptr<Faces> faces_;
  float lineHeight_;
  float capHeight_ = 0;
};

}  // namespace karvoss
