/*
 * Stores a value's content in the fields that kind_ selects, and typed access goes through
 * Require, which throws with the value's own text from Dump. Find walks the members in order; At,
 * Or, Set and Merge build on it. Pointers and references into a list or object last only until
 * that container grows or shrinks.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/log.h"

namespace karvoss {

Json::Json() = default;
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
// An integer fills real_ as well, so AsDouble and the mixed comparison in operator== can read
// real_ for either kind of number.
Json::Json(int64_t value) : kind_(Kind::Integer), integer_(value), real_(static_cast<double>(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array items) : kind_(Kind::Array), items_(std::move(items)) {}
Json::Json(Object members) : kind_(Kind::Object), members_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

void Json::Require(bool holds, const char* expected) const {
  constexpr size_t kLongestQuote = 60;
  if (!holds) throw Failure("expected {}, found {}", expected, Dump().substr(0, kLongestQuote));
}

bool Json::AsBool() const {
  Require(IsBool(), "true or false");
  return integer_ != 0;
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  Require(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(),
          "a smaller number");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (IsInteger()) return integer_;
  constexpr double kLargestExact = 9e15;
  // 3.0 gives 3, while 3.5 throws. The limit lies just below 2^53, about 9.007e15, beyond which a
  // double skips whole numbers. It also stops infinity, and not-a-number fails the comparison with
  // trunc.
  Require(IsNumber() && real_ == std::trunc(real_) && std::abs(real_) < kLargestExact, "a whole number");
  return static_cast<int64_t>(real_);
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
  Require(IsNumber(), "a number");
  return real_;
}

const std::string& Json::AsString() const {
  Require(IsString(), "a text");
  return text_;
}

const Json::Array& Json::Items() const { return const_cast<Json*>(this)->Items(); }

Json::Array& Json::Items() {
  Require(IsArray(), "a list");
  return items_;
}

const Json::Object& Json::Members() const { return const_cast<Json*>(this)->Members(); }

Json::Object& Json::Members() {
  Require(IsObject(), "an object");
  return members_;
}

const Json* Json::Find(std::string_view name) const { return const_cast<Json*>(this)->Find(name); }

Json* Json::Find(std::string_view name) {
  // Only an object has members, so for another kind this searches an empty list and ends in
  // nullptr.
  const auto found = std::ranges::find(members_, name, &Member::name);
  return found == members_.end() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view name) const {
  Require(IsObject(), "an object");
  const Json* member = Find(name);
  if (!member) throw Failure("\"{}\" is missing", name);
  return *member;
}

const Json& Json::At(size_t index) const {
  if (index >= Items().size()) throw Failure("expected a list of at least {}, found {}", index + 1, Dump());
  return items_[index];
}

Json Json::Or(std::string_view name, Json fallback) const {
  const Json* member = Find(name);
  // A member that is present but null comes back as null, not as the fallback.
  return member ? *member : fallback;
}

Json& Json::Set(std::string_view name, Json value) {
  if (IsNull()) kind_ = Kind::Object;
  // A replaced member keeps its place in the order. For a value that is no object Find gives
  // nothing, and Members() below throws.
  if (Json* member = Find(name)) return *member = std::move(value);
  Members().push_back({std::string(name), std::move(value)});
  return members_.back().value;
}

Json Json::Take(std::string_view name) {
  const auto found = std::ranges::find(members_, name, &Member::name);
  if (found == members_.end()) return {};
  // Moved out first, because erase shifts the later members over this slot.
  Json value = std::move(found->value);
  members_.erase(found);
  return value;
}

void Json::Merge(const Json& changes) {
  if (!IsObject() || !changes.IsObject()) {
    *this = changes;
    return;
  }
  for (const auto& [name, value] : changes.members_) {
    // {"a":{"x":1,"y":2}} merged with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}. A list or a null in
    // the changes replaces the old value whole.
    if (Json* member = Find(name)) {
      member->Merge(value);
    } else {
      Set(name, value);
    }
  }
}

void Json::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Member& member : Members()) {
    if (std::ranges::find(names, member.name) == names.end()) {
      throw Failure("unknown field \"{}\" (known: {})", member.name, fmt::join(names, ", "));
    }
  }
}

bool Json::operator==(const Json& other) const {
  // Integer 1 and real 1.0 are equal only through this line, since their kind_ and integer_
  // differ.
  if (IsNumber() && other.IsNumber() && kind_ != other.kind_) return real_ == other.real_;
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_ == other.members_;
}

}  // namespace karvoss
