#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/maths/color.h"
#include "platform/maths/vector.h"
#include "platform/text/font.h"

namespace karvoss {

struct TextStyle {
  Typeface typeface = Typeface::Text;
  float size = 20;
  float spacing = 0;     // Added between letters, as a fraction of the size.
  float lineHeight = 1;  // Times the typeface's own.
  float alignment = 0;   // Of the lines within the block: 0 left, 0.5 centre, 1 right.
  bool rich = true;      // Whether `<color=...>` and `</color>` are markup.

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t code = 0;
  Vec2 pen{};  // On the baseline, from the block's top left corner, y upwards.
  float advance = 0;
  std::optional<Color> color;  // Set by markup.
};

// A text broken into lines. Each line is as high as the line height, with its capitals in the middle.
struct TextBlock {
  std::vector<PlacedGlyph> glyphs;  // One for each character that is not markup.
  Vec2 extent{};
  float fontSize = 0;
  bool splitsAWord = false;

  bool FitsIn(Vec2 room) const;
};

// Lines break at blanks to stay within the width. Colour has no effect on where they break.
TextBlock LayOutText(std::string_view text, const TextStyle& style, float width = kInfinity);

// Lowers the size until the text fits the room, but not below `smallest`.
TextBlock FitText(std::string_view text, TextStyle style, Vec2 room, bool wrap, float smallest);

std::string WithoutMarkup(std::string_view text);

}  // namespace karvoss
