#include "platform/text/utf8.h"

#include <bit>

namespace karvoss {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kBitsPerFollower = 6;
constexpr unsigned kFollowerMark = 0x80;
constexpr unsigned kFollowerBits = 0x3F;

bool IsFollower(unsigned char byte) { return (byte & ~kFollowerBits) == kFollowerMark; }

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || !IsFollower(text.front())) return kReplacement;
    code = code << kBitsPerFollower | (text.front() & kFollowerBits);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    const unsigned lengthMark = followers == 0 ? 0 : 0xFF80u >> followers;
    bytes += static_cast<char>(lengthMark | code >> (kBitsPerFollower * followers));
    for (int i = followers - 1; i >= 0; --i) {
      bytes += static_cast<char>(kFollowerMark | (code >> (kBitsPerFollower * i) & kFollowerBits));
    }
  }
  return bytes;
}

}  // namespace karvoss
