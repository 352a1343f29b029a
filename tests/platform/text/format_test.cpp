/*
 * Pins down the exact strings and parse results of the text helpers, above all where rounding,
 * overflow or multi-byte letters could give another answer.
 */
#include "platform/text/format.h"

#include <gmock/gmock.h>

namespace karvoss {
namespace {

TEST(Format, PrintsNumbersAsThePlayerExpects) {
  // As a float the product lies slightly above 30, an error that must not reach the player.
  EXPECT_EQ(FormatReal(0.3f * 100), "30");
  EXPECT_EQ(FormatReal(0.15f * 100), "15");
  EXPECT_EQ(FormatReal(2.5), "2.5");
  EXPECT_EQ(FormatReal(1234567), "1234567");
  EXPECT_EQ(FormatReal(-0.0), "0");
  // Halves round away from zero, where printf would give 12.
  EXPECT_EQ(FormatFixed(12.5), "13");
  EXPECT_EQ(FormatFixed(-0.2), "0");
  EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
  EXPECT_EQ(FormatPadded(7) + FormatPadded(123) + FormatPadded(-7), "07123-07");
}

TEST(Format, ParsesOnlyTextsThatAreANumberThroughout) {
  EXPECT_EQ(ParseUnsigned(" +18446744073709551615\n"), UINT64_MAX);
  for (const char* text : {"", "-1", "+-1", "1.0", "12 monkeys", "18446744073709551616"}) {
    EXPECT_FALSE(ParseUnsigned(text)) << text;
  }
  EXPECT_EQ(ParseFloat(" -1.5e2 "), -150.f);
  for (const char* text : {"1,5", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Format, TreatsTextAsCodePoints) {
  EXPECT_EQ(CountCodePoints("¡Año’s!"), 7u);
  EXPECT_EQ(FirstCodePoints("¡Año’s!", 5), "¡Año’");
  // × and ÷ are 0x20 apart, like Ñ and ñ, so a plain shift would swap them.
  EXPECT_EQ(ToUpper("¿cañón ÷ 2’s?"), "¿CAÑÓN ÷ 2’S?");
  EXPECT_EQ(ToLower("CAÑÓN × 2"), "cañón × 2");
  EXPECT_EQ(FillIn("* of *", "**"), "** of **");
}

}  // namespace
}  // namespace karvoss
