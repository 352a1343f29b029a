/*
 * Escapes values for use inside an address, and checks the form of an address without contacting
 * it; both share one set of unreserved characters.
 */
#include "platform/net/url.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/text/format.h"

namespace karvoss {
namespace {

bool IsUnreserved(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         std::string_view("-_.~").find(byte) != std::string_view::npos;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    if (IsUnreserved(byte)) {
      escaped += byte;
    } else {
      // "a/b c" becomes "a%2Fb+c". The cast keeps bytes above 127 from being formatted as negative
      // numbers.
      escaped += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

bool IsHttpUrl(std::string_view text) {
  if (!std::ranges::all_of(text, [](char byte) { return byte > ' ' && byte <= '~'; })) return false;
  const std::string lower = ToLower(text);
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (lower.starts_with(scheme) && lower.size() > scheme.size()) {
      return IsUnreserved(lower[scheme.size()]) || lower[scheme.size()] == '[';
    }
  }
  return false;
}

}  // namespace karvoss
