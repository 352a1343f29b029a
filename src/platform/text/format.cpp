/*
 * Converts numbers to text and back, and edits UTF-8 text byte by byte without checking that it is
 * well formed. The Parse functions share one template, and the changes of case share ChangeCase.
 * Trim and FirstCodePoints return views into the caller's text, which must outlive them; the other
 * text helpers that return text build new strings. No state is kept between calls.
 */
#include "platform/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace karvoss {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars refuses a leading plus, so it is taken off here. "+-5" keeps its plus and is
  // thereby refused; otherwise it would pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A number out of range is an error, so ParseInt gives nothing for "3000000000". The last test
  // is for "inf" and "nan", which std::from_chars accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool ContinuesCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// In ASCII, and in the second byte of a Latin-1 letter, the two cases lie the same distance apart.
constexpr int kCaseDistance = 'a' - 'A';
constexpr unsigned char kLatinLeadByte = 0xC3;

bool IsCapital(unsigned char previous, int byte) {
  constexpr int kFirstLatin = 0x80, kLastLatin = 0x9E, kTimesSign = 0x97;
  // The sign at 0x97 lies among the capitals but is no letter; without the exception, changing
  // case would swap it with the division sign.
  if (previous == kLatinLeadByte) return byte >= kFirstLatin && byte <= kLastLatin && byte != kTimesSign;
  return byte >= 'A' && byte <= 'Z';
}

std::string ChangeCase(std::string_view text, bool toUpper) {
  std::string changed;
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    const int other = toUpper ? byte - kCaseDistance : byte + kCaseDistance;
    // Both directions test the capital of the pair: for é, the bytes C3 A9, raising tries A9 - 20
    // = 89, finds a capital and takes it. A byte without such a partner stays as it is.
    changed += static_cast<char>(IsCapital(previous, toUpper ? other : byte) ? other : byte);
    previous = byte;
  }
  return changed;
}

}  // namespace

// Adding zero turns a negative zero into a plain one.
std::string FormatReal(double value) { return fmt::format("{:.7G}", value + 0.0); }

std::string FormatFixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounding comes first because fmt rounds an exact half to the even digit, which would make 12.5
  // into "12". Adding zero keeps -0.4 from giving "-0".
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FormatPadded(int64_t value, int digits) {
  // The width includes the minus sign, so (-7, 2) needs a width of 3 to give "-07".
  return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::string FormatFlag(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<uint64_t> ParseUnsigned(std::string_view text) { return ParseNumber<uint64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  // An empty `what` would be found at the start forever, so it leaves the text unchanged. What was
  // put in is not searched again.
  for (size_t at; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(with);
    text.remove_prefix(at + what.size());
  }
  return result.append(text);
}

std::string FillIn(std::string_view text, std::string_view value) { return Replace(text, "*", value); }
std::string FillIn(std::string_view text, int64_t value) { return FillIn(text, std::to_string(value)); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // In a text of blanks alone nothing is found, and npos + 1 wraps to 0, which gives an empty
  // view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char byte : text) {
    if (byte == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += byte;
    }
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
std::string ToUpper(std::string_view text) { return ChangeCase(text, true); }
std::string ToLower(std::string_view text) { return ChangeCase(text, false); }

size_t CountCodePoints(std::string_view text) {
  return text.size() - static_cast<size_t>(std::ranges::count_if(text, ContinuesCodePoint));
}

std::string_view FirstCodePoints(std::string_view text, size_t count) {
  for (size_t at = 0; at < text.size(); ++at) {
    // The cut falls just before the code point that is one too many, so none is split: for "é!"
    // and a count of 1, it comes at the third byte.
    if (!ContinuesCodePoint(text[at]) && count-- == 0) return text.substr(0, at);
  }
  return text;
}

}  // namespace karvoss
