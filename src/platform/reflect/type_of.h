// Makes the TypeInfo of a field's type.
#pragma once

#include <array>
#include <memory>

#include "platform/maths/color.h"
#include "platform/maths/rotation.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/ref.h"

namespace karvoss {

// Declared ahead of its definition because the Make functions below store its address for their
// items.
template <class T>
const TypeInfo& TypeOf();

template <class T>
concept Described = requires { typename T::DescribedClass; };

template <Described T>
const FieldTable& TableOf() {
  // Built on the first call and then kept, so pointers into the table stay valid.
  static const FieldTable table = T::DescribeFields();
  return table;
}

namespace leaves {

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Vec2& value);
void Read(const Json& json, Vec3& value);
void Read(const Json& json, Vec4& value);
void Read(const Json& json, Quat& value);
void Read(const Json& json, Json& value);
int ReadEnum(const Json& json, const EnumNames& names);

template <NamedEnum E>
void Read(const Json& json, E& value) {
  value = static_cast<E>(ReadEnum(json, NamesOfEnum(value)));
}

template <class T>
concept SelfReading = requires(const Json& json) { T::FromJson(json); };

template <SelfReading T>
void Read(const Json& json, T& value) {
  value = T::FromJson(json);
}

// As non-templates these win over the template below, whose last branch would hand the value
// straight to Json's constructor.
Json Write(Vec2 value);
Json Write(Vec3 value);
Json Write(Vec4 value);
Json Write(Quat value);

template <class T>
Json Write(const T& value) {
  if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (SelfReading<T>) {
    return value.ToJson();
  } else {
    return Json(value);
  }
}

template <class T>
constexpr TypeInfo::Kind KindOf() {
  // The index of the first match is the Kind: for float the fourth entry is true, so the result is
  // 3, Kind::Float. With no match, find returns the end, 12, which is Kind::Value. A new leaf kind
  // therefore needs its entry here at the same position as in the enumeration.
  constexpr std::array matches{std::same_as<T, bool>,  std::same_as<T, int>,    std::same_as<T, int64_t>,
                               std::same_as<T, float>, std::same_as<T, double>, std::same_as<T, std::string>,
                               std::is_enum_v<T>,      std::same_as<T, Vec2>,   std::same_as<T, Vec3>,
                               std::same_as<T, Vec4>,  std::same_as<T, Quat>,   std::same_as<T, Color>};
  // In the order of Kind, where Value follows them.
  return static_cast<TypeInfo::Kind>(std::find(matches.begin(), matches.end(), true) - matches.begin());
}

}  // namespace leaves

namespace type_tables {

// The pointer is null and never read; its type alone picks the overload. The more specialised ones
// below take vectors, arrays, shared pointers and references, and the rest ends here.
template <class T>
TypeInfo Make(T*) {
  static_assert(!std::is_enum_v<T> || NamedEnum<T>, "define the enumeration with KV_ENUM or KV_NESTED_ENUM");
  // A class that both describes its fields and has FromJson is treated as a leaf.
  if constexpr (Described<T> && !leaves::SelfReading<T>) {
    // The table is stored as a function and not called, so a record may hold a list of its own
    // class without its description needing itself. Pointers not named in an initialiser are null,
    // so check the kind before calling one.
    return {.kind = TypeInfo::Kind::Record, .type = &typeid(T), .table = &TableOf<T>};
  } else {
    TypeInfo info{
        .kind = leaves::KindOf<T>(),
        .type = &typeid(T),
        .fromJson = [](void* value, const Json& json) { leaves::Read(json, *static_cast<T*>(value)); },
        .toJson = [](const void* value) { return leaves::Write(*static_cast<const T*>(value)); },
        .assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    };
    if constexpr (NamedEnum<T>) info.enumNames = []() -> const EnumNames& { return NamesOfEnum(T{}); };
    return info;
  }
}

template <class List>
TypeInfo MakeList(void (*resize)(void*, size_t)) {
  using Item = List::value_type;
  return {
      .kind = TypeInfo::Kind::List,
      .type = &typeid(List),
      .element = &TypeOf<Item>,
      .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
      .resize = resize,
      .visitItem =
          [](void* list, size_t index, ValueVisitor visit) {
            // Throws std::out_of_range for an index past the end, so resize the list first.
            auto&& item = static_cast<List*>(list)->at(index);
            if constexpr (std::same_as<Item, bool>) {  // A vector's flags have no address.
              bool flag = item;
              visit(&flag);
              // The visitor worked on a copy, which has to be stored back for its change to last.
              item = flag;
            } else {
              visit(&item);
            }
          },
  };
}

template <class T>
TypeInfo Make(std::vector<T>*) {
  // Resizing keeps the items that still fit, with their old values. A caller that wants fresh
  // items has to go through size 0.
  return MakeList<std::vector<T>>(
      [](void* list, size_t size) { static_cast<std::vector<T>*>(list)->resize(size); });
}

template <class T, size_t Length>
TypeInfo Make(std::array<T, Length>*) {
  return MakeList<std::array<T, Length>>(
      [](void* list, size_t) { *static_cast<std::array<T, Length>*>(list) = {}; });
}

template <class T>
TypeInfo Make(std::shared_ptr<T>*) {
  using Pointer = std::shared_ptr<T>;
  // Any size but 0 makes a new record, even where there was one, so other holders of the old
  // record see no change. The visitor is given a null pointer when there is no record, so callers
  // check the size or resize first.
  return {
      .kind = TypeInfo::Kind::Shared,
      .type = &typeid(Pointer),
      .element = &TypeOf<T>,
      .size = [](const void* pointer) -> size_t { return *static_cast<const Pointer*>(pointer) ? 1 : 0; },
      .resize = [](void* pointer,
                   size_t size) { *static_cast<Pointer*>(pointer) = size ? std::make_shared<T>() : nullptr; },
      .visitItem = [](void* pointer, size_t,
                      ValueVisitor visit) { visit(static_cast<Pointer*>(pointer)->get()); },
  };
}

template <class T>
TypeInfo Make(Ref<T>*) {
  return {
      .kind = TypeInfo::Kind::Reference,
      .type = &typeid(Ref<T>),
      .targetType = &typeid(T),
      .target =
          [](const void* reference) { return Objects::Find(static_cast<const Ref<T>*>(reference)->Id()); },
      .pointAt =
          [](void* reference, Object* object) {
            // The cast gives null for a null object as well as for one of another class. Either
            // way the old target is dropped and the result is false.
            T* target = dynamic_cast<T*>(object);
            *static_cast<Ref<T>*>(reference) = target;
            return target != nullptr;
          },
  };
}

}  // namespace type_tables

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = type_tables::Make(static_cast<T*>(nullptr));
  return info;
}

// Reads a record, or any other field type, from JSON. Throws on an unknown member or a wrong kind.
template <class T>
T FromJson(const Json& json) {
  // Value-initialised, so members that the JSON leaves out have their defaults.
  T value{};
  ReadJson(TypeOf<T>(), &value, json);
  return value;
}

template <class T>
Json ToJson(const T& value) {
  return WriteJson(TypeOf<T>(), &value);
}

}  // namespace karvoss
