#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvoss {

// A JSON value. Objects keep the order of their members. Asking for the wrong kind throws a Failure that
// says what was expected and what was found.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(std::string value);
  Json(const char* value);
  Json(Array items);
  Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Comments are allowed. A failure names line and column.
  static Json Parse(std::string_view text);
  // One line, or indented by that many blanks a level.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& Items() const;
  Array& Items();
  const Object& Members() const;
  Object& Members();

  // Nothing when the member is missing or this is no object.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  // These throw when there is no such member or item.
  const Json& At(std::string_view name) const;
  const Json& At(size_t index) const;
  // The member, or the fallback when it is missing: `json.Or("gain", 1.0).AsFloat()`.
  Json Or(std::string_view name, Json fallback) const;

  // Adds or replaces a member. Null becomes an object first.
  Json& Set(std::string_view name, Json value);
  // Removes a member and returns it; null when it was missing.
  Json Take(std::string_view name);
  // Objects merge member by member, in depth; anything else is replaced.
  void Merge(const Json& changes);
  // Throws when an object has a member outside the list, which is how misspelt content is caught.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  bool operator==(const Json& other) const;

 private:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Array, Object };

  void Require(bool holds, const char* expected) const;

  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  Array items_;
  Object members_;
};

struct Json::Member {
  std::string name;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace karvoss
