// Numbers as the player sees them and as content writes them, whatever the device's locale, and small
// helpers for UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvoss {

// At most seven significant digits and no trailing zeros: 0.3f * 100 gives "30", 2.5 gives "2.5".
std::string FormatReal(double value);
// That many decimals; halves go away from zero, so 12.5 with none gives "13".
std::string FormatFixed(double value, int decimals = 0);
// At least that many digits: (7, 2) gives "07" and (123, 2) gives "123".
std::string FormatPadded(int64_t value, int digits = 2);
// "True" or "False".
std::string FormatFlag(bool value);

// The whole text must be the number, apart from blanks around it and a plus sign before it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUnsigned(std::string_view text);
// With a point and an optional exponent. Only finite numbers are accepted.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
// Puts a value in place of the "*" of a translated text.
std::string FillIn(std::string_view text, std::string_view value);
std::string FillIn(std::string_view text, int64_t value);
std::string_view Trim(std::string_view text);
// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
bool Contains(std::string_view text, std::string_view part);
// These two know the letters of ASCII and Latin-1.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

size_t CountCodePoints(std::string_view text);
// The first `count` code points, or the whole text when it has fewer.
std::string_view FirstCodePoints(std::string_view text, size_t count);

}  // namespace karvoss
