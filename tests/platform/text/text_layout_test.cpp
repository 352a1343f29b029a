/*
 * Checks text on its way from bytes to pixels: decoding UTF-8, breaking marked-up text into lines
 * of placed glyphs, choosing a font size for a box and drawing single glyphs. The layout tests
 * compare one TextBlock with another or with its box, while the font tests read bitmaps and
 * advances directly. None of them builds a scene or runs a frame.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace karvoss {
namespace {

TEST(Utf8, RoundTripsAndSurvivesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("añ€😀"), U"añ€😀");
  EXPECT_EQ(EncodeUtf8(U"añ€😀"), "añ€😀");
  // The lead byte C3 lacks its continuation and becomes U+FFFD without swallowing the space after
  // it; the stray 80 becomes a second U+FFFD.
  EXPECT_EQ(DecodeUtf8("a\xC3 \x80"), U"a\uFFFD \uFFFD");
}

TEST(TextLayout, HiddenLettersKeepTheirPlaceAndWrapping) {
  const TextBlock plain = LayOutText("the long road north", {}, 100);
  const TextBlock typed = LayOutText("the lo<color=#00000000>ng road north</color>", {}, 100);
  ASSERT_EQ(typed.glyphs.size(), plain.glyphs.size());
  for (size_t i = 0; i < plain.glyphs.size(); ++i) EXPECT_EQ(typed.glyphs[i].pen, plain.glyphs[i].pen);
  // Pens move down as y falls, so this proves that the text did wrap and that the comparison above
  // spans a line break.
  EXPECT_LT(plain.glyphs.back().pen.y, plain.glyphs.front().pen.y);
  EXPECT_LE(plain.extent.x, 100);
  // Spaces have glyphs too: "the lo" fills indices 0 to 5, which makes 6 the first hidden letter.
  EXPECT_FALSE(typed.glyphs[5].color);
  EXPECT_EQ(typed.glyphs[6].color, kClear);
}

TEST(TextLayout, MalformedMarkupIsShownAsItIs) {
  for (const char* text : {"a <color=nonsense>b", "a <color=#fff", "a</color>", "1 < 2"}) {
    EXPECT_EQ(WithoutMarkup(text), text);
  }
}

TEST(TextLayout, ShrinksRatherThanSplitAWordButNotBelowTheLimit) {
  const TextBlock fitted = FitText("Unstoppable", {.size = 40}, {150, 200}, true, 16);
  EXPECT_TRUE(fitted.FitsIn({150, 200}));
  EXPECT_LT(fitted.fontSize, 40);
  const TextBlock cramped = FitText("Unstoppable", {.size = 40}, {30, 200}, true, 16);
  EXPECT_FALSE(cramped.FitsIn({30, 200}));
  // The limit wins over the box: the size stops at 16 even though the word still sticks out, which
  // a caller can learn from FitsIn.
  EXPECT_EQ(cramped.fontSize, 16);
}

TEST(Font, GlyphsStandOnTheBaseline) {
  for (const Typeface typeface : {Typeface::Text, Typeface::Bold, Typeface::Title}) {
    for (const char32_t code : {U'H', U'Ñ', U'Á'}) {
      const GlyphBitmap glyph = Font::Of(typeface).Rasterise(code, 40, 0);
      EXPECT_GT(glyph.height, 20);
      // The top is measured up from the baseline, so a top equal to the height puts the lowest row
      // on it.
      EXPECT_NEAR(glyph.top, glyph.height, 1);
    }
  }
}

// Where the fonts have no glyph, a script, an emoji or a combining accent shows as one and the same box, in
// every typeface, rather than as a gap; the spaces and steering characters that they lack show nothing.
TEST(Font, ACharacterThatTheFontLacksShowsAsABox) {
  const auto inked = [](const GlyphBitmap& glyph) { return std::ranges::count(glyph.coverage, 255); };
  for (const Typeface typeface : {Typeface::Text, Typeface::Bold, Typeface::Title}) {
    Font& font = Font::Of(typeface);
    const GlyphBitmap box = font.Rasterise(U'\U0001F600', 40, 0);
    EXPECT_GT(inked(box), 40);
    EXPECT_NEAR(box.top, box.height, 1);
    for (const char32_t code : {U'\u05E9', U'\u0639', U'\u0301', U'\uFFFD'}) {
      EXPECT_EQ(font.Rasterise(code, 40, 0).coverage, box.coverage);
      EXPECT_GT(font.Advance(code), 0.5f);
    }
    EXPECT_GT(inked(font.Rasterise(U'\u05E9', 40, 2)), inked(box));
    // These take no width either, unlike the no-break space below, which is blank but still
    // advances the pen.
    for (const char32_t code : {U'\u200D', U'\uFE0F', U'\t'}) {
      EXPECT_TRUE(font.Rasterise(code, 40, 0).coverage.empty());
      EXPECT_EQ(font.Advance(code), 0);
    }
    EXPECT_GT(font.Advance(U'\u00A0'), 0.1f);
    EXPECT_TRUE(font.Rasterise(U'\u00A0', 40, 0).coverage.empty());
  }
}

}  // namespace
}  // namespace karvoss
