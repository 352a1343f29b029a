/*
 * Parses the text of an enum's definition into names and values, then searches that list in either
 * direction.
 */
#include "platform/reflect/enum_names.h"

#include <algorithm>
#include <sstream>

namespace karvoss {

EnumNames::EnumNames(std::string_view typeName, std::string_view definition) : typeName_(typeName) {
  std::string packed(definition);
  std::erase(packed, ' ');
  std::istringstream items(packed);
  // Counts on as C++ does: "A, B = 5, C" gives 0, 5 and 6.
  int next = 0;
  for (std::string item; std::getline(items, item, ',');) {
    const size_t equals = item.find('=');
    // Base 0 also accepts hexadecimal and octal literals. The name of another value makes stoi
    // throw.
    if (equals != item.npos) next = std::stoi(item.substr(equals + 1), nullptr, 0);
    entries_.push_back({item.substr(0, equals), next++});
  }
}

std::string EnumNames::NameOf(int value) const {
  // If names share a value, the first one defined wins.
  const auto found = std::ranges::find(entries_, value, &Entry::value);
  return found == entries_.end() ? std::to_string(value) : found->name;
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace karvoss
