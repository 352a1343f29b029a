#include "platform/text/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/log/log.h"
#include "platform/text/utf8.h"

namespace karvoss {
namespace {

constexpr std::u32string_view kOpenColor = U"<color=";
constexpr std::u32string_view kCloseColor = U"</color>";
// Lets a text fit a rectangle that was made to its measure, whatever the rounding.
constexpr float kSlack = 0.5f;

// Takes an opening tag off the front of the text. Anything malformed stays, to be shown as it is.
std::optional<Color> TakeOpeningTag(std::u32string_view& text) {
  if (!text.starts_with(kOpenColor)) return std::nullopt;
  const size_t end = text.find(U'>');
  if (end == text.npos) return std::nullopt;
  try {
    const Color color = Color::Parse(EncodeUtf8(text.substr(kOpenColor.size(), end - kOpenColor.size())));
    text.remove_prefix(end + 1);
    return color;
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::vector<PlacedGlyph> ReadGlyphs(std::string_view text, bool rich) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<PlacedGlyph> glyphs;
  std::vector<Color> colors;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (const auto color = rich ? TakeOpeningTag(rest) : std::nullopt) {
      colors.push_back(*color);
    } else if (!colors.empty() && rest.starts_with(kCloseColor)) {
      colors.pop_back();
      rest.remove_prefix(kCloseColor.size());
    } else {
      glyphs.push_back({.code = rest.front()});
      if (!colors.empty()) glyphs.back().color = colors.back();
      rest.remove_prefix(1);
    }
  }
  return glyphs;
}

bool IsBlank(const PlacedGlyph& glyph) { return glyph.code <= U' '; }

// Places glyphs from the front of the run until the line is full, and returns that line.
std::span<PlacedGlyph> FillLine(std::span<PlacedGlyph> run, const TextStyle& style, float width,
                                bool& splitsAWord) {
  Font& font = Font::Of(style.typeface);
  size_t wordStart = 0;
  float x = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    PlacedGlyph& glyph = run[i];
    if (i > 0) x += (font.Kerning(run[i - 1].code, glyph.code) + style.spacing) * style.size;
    glyph.pen.x = x;
    glyph.advance = glyph.code < U' ' ? 0 : font.Advance(glyph.code) * style.size;
    x += glyph.advance;
    if (glyph.code == U'\n') return run.first(i + 1);
    if (IsBlank(glyph)) {
      wordStart = i + 1;
    } else if (x > width + kSlack && i > 0) {
      splitsAWord |= wordStart == 0;
      return run.first(wordStart > 0 ? wordStart : i);
    }
  }
  return run;
}

float InkWidth(std::span<const PlacedGlyph> line) {
  const auto last = std::find_if_not(line.rbegin(), line.rend(), IsBlank);
  return last == line.rend() ? 0 : last->pen.x + last->advance;
}

}  // namespace

bool TextBlock::FitsIn(Vec2 room) const {
  return !splitsAWord && extent.x <= room.x + kSlack && extent.y <= room.y + kSlack;
}

TextBlock LayOutText(std::string_view text, const TextStyle& style, float width) {
  TextBlock block{.glyphs = ReadGlyphs(text, style.rich), .fontSize = style.size};
  std::vector<std::span<PlacedGlyph>> lines;
  for (std::span<PlacedGlyph> rest = block.glyphs; !rest.empty(); rest = rest.subspan(lines.back().size())) {
    lines.push_back(FillLine(rest, style, width, block.splitsAWord));
    block.extent.x = std::max(block.extent.x, InkWidth(lines.back()));
  }

  const Font& font = Font::Of(style.typeface);
  const float lineHeight = font.LineHeight() * style.lineHeight * style.size;
  for (const std::span<PlacedGlyph> line : lines) {
    const Vec2 start{(block.extent.x - InkWidth(line)) * style.alignment,
                     -block.extent.y - (lineHeight + font.CapHeight() * style.size) / 2};
    for (PlacedGlyph& glyph : line) glyph.pen += start;
    block.extent.y += lineHeight;
  }
  return block;
}

TextBlock FitText(std::string_view text, TextStyle style, Vec2 room, bool wrap, float smallest) {
  constexpr float kShrinkStep = 0.95f;
  while (true) {
    TextBlock block = LayOutText(text, style, wrap ? room.x : kInfinity);
    if (block.FitsIn(room) || style.size <= std::max(smallest, 1.f)) return block;
    style.size = std::max(smallest, style.size * kShrinkStep);
  }
}

std::string WithoutMarkup(std::string_view text) {
  std::u32string codes;
  for (const PlacedGlyph& glyph : ReadGlyphs(text, true)) codes += glyph.code;
  return EncodeUtf8(codes);
}

}  // namespace karvoss
