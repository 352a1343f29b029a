#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvoss {

// The names of an enumeration's values.
class EnumNames {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  // From the text between the braces of its definition.
  EnumNames(std::string_view typeName, std::string_view definition);

  std::string_view TypeName() const { return typeName_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // A value without a name gives its number.
  std::string NameOf(int value) const;
  // Letter case matters.
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string_view typeName_;
  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = requires(E value) { NamesOfEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
  return NamesOfEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = NamesOfEnum(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : NamesOfEnum(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace karvoss

// Defines an `enum class` whose values have names: KV_ENUM(Side, Left, Right = 5). Values are plain numbers.
#define KV_ENUM(Name, ...) KV_DEFINE_ENUM([[maybe_unused]] inline, Name, __VA_ARGS__)
// The same inside a class.
#define KV_NESTED_ENUM(Name, ...) KV_DEFINE_ENUM([[maybe_unused]] friend, Name, __VA_ARGS__)

#define KV_DEFINE_ENUM(linkage, Name, ...)                        \
  enum class Name : int { __VA_ARGS__ };                          \
  linkage const ::karvoss::EnumNames& NamesOfEnum(Name) {         \
    static const ::karvoss::EnumNames names(#Name, #__VA_ARGS__); \
    return names;                                                 \
  }                                                               \
  static_assert(true)
