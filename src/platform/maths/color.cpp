/*
 * Converts colours between text, JSON and channels. Parse strips factors from the end of the text,
 * calling itself until a hex code or a palette name is left. Names are looked up in one shared
 * palette, so SetPalette has to run before they are parsed.
 */
#include "platform/maths/color.h"

#include <charconv>
#include <map>

#include "platform/json/json.h"
#include "platform/log/log.h"

namespace karvoss {
namespace {

std::map<std::string, Color, std::less<>>& Palette() {
  static std::map<std::string, Color, std::less<>> palette;
  return palette;
}

template <class Number, class... Base>
bool ReadWhole(std::string_view text, Number& number, Base... base) {
  // Comparing the end rejects trailing characters: "12x" would otherwise read as 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc{} && end == text.data() + text.size();
}

Color ParseHex(std::string_view text) {
  const std::string_view digits = text.substr(1);
  uint32_t packed = 0;
  if ((digits.size() != 6 && digits.size() != 8) || !ReadWhole(digits, packed, 16)) {
    throw Failure("\"{}\" is not a colour", text);
  }
  // Six digits get an opaque alpha: 0x336699 becomes 0x336699FF.
  if (digits.size() == 6) packed = packed << 8 | 0xFF;
  const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

Color Color::Parse(std::string_view text) {
  // Cutting at the last mark applies factors from left to right: "steel*1.2/0.9" first splits into
  // "steel*1.2" and 0.9.
  if (const size_t mark = text.find_last_of("/*"); mark != text.npos) {
    float factor = 1;
    if (!ReadWhole(text.substr(mark + 1), factor)) throw Failure("\"{}\" is not a colour", text);
    const Color base = Parse(text.substr(0, mark));
    return text[mark] == '/' ? base.WithAlpha(base.a * factor) : base.Brightened(factor);
  }
  if (text.starts_with('#')) return ParseHex(text);
  const auto named = Palette().find(text);
  if (named == Palette().end()) throw Failure("the palette has no colour \"{}\"", text);
  return named->second;
}

void Color::SetPalette(const Json& palette) {
  Palette().clear();
  // Each entry is parsed against the palette filled so far, so a colour may build on a name listed
  // before it, but not on a later one.
  for (const auto& [name, value] : palette.Members()) Palette()[name] = FromJson(value);
}

Color Color::FromJson(const Json& json) {
  if (!json.IsArray()) return Parse(json.AsString());
  return {json.At(0).AsFloat(), json.At(1).AsFloat(), json.At(2).AsFloat(),
          json.Items().size() > 3 ? json.At(3).AsFloat() : 1};
}

Json Color::ToJson() const { return Json::Array{r, g, b, a}; }

std::string Color::Hex() const {
  // Brightened can push a channel past 1, hence the clamp. 0.5 gives 127.5, which rounds to 128
  // and prints as 80.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace karvoss
