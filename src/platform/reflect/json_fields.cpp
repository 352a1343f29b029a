// Values to and from JSON, by their type tables.
#include "platform/log/log.h"
#include "platform/reflect/fields.h"
#include "platform/scene/format/references.h"

namespace karvoss {
namespace {

// Adds the step to the place that a failure names.
void Within(std::string_view step, FunctionRef<void()> read) {
  // Nested calls each put their step in front, so a failure deep inside reads like "wheels: [2]:
  // radius: ...". Whatever standard exception came in, a Failure goes out.
  try {
    read();
  } catch (const std::exception& error) {
    throw Failure("{}: {}", step, error.what());
  }
}

// A lone item stands for a list of one, and "Parent/*" for references to all its children.
Json::Array ItemsFor(const TypeInfo& list, const Json& json, const ReferenceResolver& references) {
  const TypeInfo::Kind element = list.element().kind;
  // A Shared value takes the whole JSON as its one item even when that is an array, since the
  // array may be what the element itself reads.
  const bool isLone = list.kind == TypeInfo::Kind::Shared || !json.IsArray();
  Json::Array items;
  for (const Json& item : isLone ? std::span(&json, 1) : std::span(json.Items())) {
    if (element == TypeInfo::Kind::Reference && item.IsString() &&
        item.AsString().find('*') != std::string::npos) {
      // One pattern may add several items or none, so the count is known only after this loop.
      std::ranges::copy(references.Expand(item.AsString()), std::back_inserter(items));
    } else {
      items.push_back(item);
    }
  }
  return items;
}

void ReadList(const TypeInfo& type, void* list, const Json& json, const ReferenceResolver& references) {
  const Json::Array items = ItemsFor(type, json, references);
  // Emptying the list first makes every item new. Otherwise old items would keep their values for
  // fields that the JSON does not name.
  type.resize(list, 0);
  type.resize(list, items.size());
  // A type that cannot take this many items shows it by its size after the resize, for example
  // when a pattern expands to several references for a single place.
  if (type.size(list) != items.size())
    throw Failure("expected {} items, found {}", type.size(list), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    Within(fmt::format("[{}]", i), [&] {
      type.visitItem(list, i, [&](void* item) { ReadJson(type.element(), item, items[i], &references); });
    });
  }
}

[[noreturn]] void ThrowUnknownField(const FieldTable& table, std::string_view name) {
  std::vector<std::string_view> known;
  for (const FieldInfo& field : table.fields) known.push_back(field.name);
  throw Failure("{} has no field \"{}\" (known: {})", table.name, name, fmt::join(known, ", "));
}

template <int Length>
glm::vec<Length, float> VectorFromJson(const Json& json) {
  // A lone number fills every component: 2 becomes (2, 2, 2) for a length of 3.
  if (json.IsNumber()) return glm::vec<Length, float>(json.AsFloat());
  if (json.Items().size() != Length) throw Failure("expected {} numbers, found {}", Length, json.Dump());
  glm::vec<Length, float> vector{};
  for (int i = 0; i < Length; ++i) vector[i] = json.At(i).AsFloat();
  return vector;
}

}  // namespace

void ReadJson(const TypeInfo& type, void* value, const Json& json, const ReferenceResolver* references) {
  // Null leaves the value as it was. In a list, that is the item as the resize made it.
  if (json.IsNull()) return;
  if (type.IsLeaf()) return type.fromJson(value, json);
  if (type.kind == TypeInfo::Kind::Record) return ReadJsonFields(type.table(), value, json, references);
  // Used when the caller passes no references. It lives until this call returns, so the nested
  // reads may point to it.
  const PathResolver templatesOnly({});
  const ReferenceResolver& resolver = references ? *references : templatesOnly;
  if (type.kind == TypeInfo::Kind::Reference) return resolver.Resolve(json.AsString(), type, value);
  // Only List and Shared are left by now, and ReadList handles both.
  ReadList(type, value, json, resolver);
}

void ReadJsonFields(const FieldTable& table, void* owner, const Json& json,
                    const ReferenceResolver* references) {
  // Fields that the JSON leaves out keep their values, and the others are set in the order of the
  // JSON.
  for (const Json::Member& member : json.Members()) {
    const FieldInfo* field = table.FindField(member.name);
    // Checked before the null test, so a misspelt name fails even when its value is null.
    if (!field) ThrowUnknownField(table, member.name);
    if (member.value.IsNull()) continue;
    Within(member.name, [&] {
      // A property hands over a copy from its getter, and its setter runs only after the read. A
      // failed read therefore never reaches the setter.
      field->Edit(owner, [&](void* value) { ReadJson(*field->type, value, member.value, references); });
    });
  }
  // Runs last, so that the check sees all fields together. If it throws, the fields already
  // written stay written.
  if (table.validate) table.validate(owner);
}

Json WriteJson(const TypeInfo& type, const void* value) {
  if (type.IsLeaf()) return type.toJson(value);
  if (type.kind == TypeInfo::Kind::Record) return WriteJsonFields(type.table(), value);
  // References are written as the target's path, and an empty one as null.
  if (type.kind == TypeInfo::Kind::Reference)
    return type.target(value) ? Json(type.target(value)->Path()) : Json();
  Json::Array items;
  for (size_t i = 0; i < type.size(value); ++i) {
    // The visitor wants a mutable pointer, hence the cast; the item is only read.
    type.visitItem(const_cast<void*>(value), i,
                   [&](void* item) { items.push_back(WriteJson(type.element(), item)); });
  }
  if (type.kind == TypeInfo::Kind::List) return items;
  // A Shared value is written as its bare item, the form that ItemsFor reads back as a lone one.
  // An empty one gives null.
  return items.empty() ? Json() : items.front();
}

Json WriteJsonFields(const FieldTable& table, const void* owner) {
  Json json = Json::Object{};
  for (const FieldInfo& field : table.fields) {
    field.Read(owner, [&](const void* value) { json.Set(field.name, WriteJson(*field.type, value)); });
  }
  return json;
}

namespace leaves {

void Read(const Json& json, bool& value) { value = json.AsBool(); }
void Read(const Json& json, int& value) { value = json.AsInt(); }
void Read(const Json& json, int64_t& value) { value = json.AsInt64(); }
void Read(const Json& json, float& value) { value = json.AsFloat(); }
void Read(const Json& json, double& value) { value = json.AsDouble(); }
void Read(const Json& json, std::string& value) { value = json.AsString(); }
void Read(const Json& json, Vec2& value) { value = VectorFromJson<2>(json); }
void Read(const Json& json, Vec3& value) { value = VectorFromJson<3>(json); }
void Read(const Json& json, Vec4& value) { value = VectorFromJson<4>(json); }
// Rotations are stored as three Euler angles, matching the Write for Quat below.
void Read(const Json& json, Quat& value) { value = FromEuler(VectorFromJson<3>(json)); }
void Read(const Json& json, Json& value) { value = json; }

int ReadEnum(const Json& json, const EnumNames& names) {
  // A number is accepted even if no name belongs to it; an unknown name fails.
  if (json.IsNumber()) return json.AsInt();
  if (const std::optional<int> value = names.ValueOf(json.AsString())) return *value;
  throw Failure("{} has no value \"{}\"", names.TypeName(), json.AsString());
}

Json Write(Vec2 value) { return Json::Array{value.x, value.y}; }
Json Write(Vec3 value) { return Json::Array{value.x, value.y, value.z}; }
Json Write(Vec4 value) { return Json::Array{value.x, value.y, value.z, value.w}; }
Json Write(Quat value) { return Write(ToEuler(value)); }

}  // namespace leaves
}  // namespace karvoss
