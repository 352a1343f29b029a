#pragma once

#include <string>
#include <string_view>

namespace karvoss {

// A malformed sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The characters that drive a terminal or a printer, never one that is meant to be seen.
constexpr bool IsControlCharacter(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }
// Those that only steer the text around them (joiners, direction marks, variation selectors), and show
// nothing.
constexpr bool IsFormatCharacter(char32_t code) {
  return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}
// The spaces other than the plain one.
constexpr bool IsOtherSpace(char32_t code) {
  return code == 0xA0 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F ||
         code == 0x3000;
}

}  // namespace karvoss
