/*
 * Finds a key by name, comparing it with a table in the order of the enum, so that the index of a
 * match is the key itself.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace karvoss {
namespace {

// Must follow the order of Key exactly. The assertion below catches a missing name, but not two
// that are swapped.
constexpr auto kNames = std::to_array<std::string_view>(
    {"a",     "b",   "c",    "d",    "e",     "f",         "g",          "h",         "i",      "j",   "k",
     "l",     "m",   "n",    "o",    "p",     "q",         "r",          "s",         "t",      "u",   "v",
     "w",     "x",   "y",    "z",    "0",     "1",         "2",          "3",         "4",      "5",   "6",
     "7",     "8",   "9",    "f1",   "f2",    "f3",        "f4",         "f5",        "f6",     "f7",  "f8",
     "f9",    "f10", "f11",  "f12",  "space", "escape",    "enter",      "backspace", "delete", "tab", "left",
     "right", "up",  "down", "home", "end",   "leftshift", "rightshift", "control"});
static_assert(kNames.size() == static_cast<size_t>(Key::Count));

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // std::tolower is undefined for negative values, so letters pass as unsigned char.
  const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
  for (size_t i = 0; i < kNames.size(); ++i) {
    // Only the given name is lowered; the table must stay in lower case.
    if (std::ranges::equal(name, kNames[i], {}, lower)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace karvoss
