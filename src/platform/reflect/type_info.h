// Field tables with their types erased. One table for a class drives scene loading, copying, saving and
// animation; fields.h makes the tables.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/json/json.h"
#include "platform/reflect/enum_names.h"
#include "platform/reflect/function_ref.h"

namespace karvoss {

class Object;
class ReferenceResolver;
struct FieldTable;

using ValueVisitor = FunctionRef<void(void*)>;

struct TypeInfo {
  enum class Kind {
    // Leaves, which have `fromJson`, `toJson` and `assign`.
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Enum,  // Stored as an int.
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Value,  // Any class with FromJson and ToJson.
    // The others.
    Record,
    List,       // std::vector or std::array.
    Shared,     // std::shared_ptr to a record: a list of none or one.
    Reference,  // Ref<T>.
  };

  Kind kind;
  const std::type_info* type;

  void (*fromJson)(void* value, const Json& json);
  Json (*toJson)(const void* value);
  void (*assign)(void* to, const void* from);
  const EnumNames& (*enumNames)();

  const FieldTable& (*table)();

  const TypeInfo& (*element)();
  size_t (*size)(const void* list);
  // An array keeps its length and only takes default values.
  void (*resize)(void* list, size_t size);
  void (*visitItem)(void* list, size_t index, ValueVisitor visit);

  const std::type_info* targetType;
  Object* (*target)(const void* reference);
  // False when the object is not of the reference's class.
  bool (*pointAt)(void* reference, Object* object);

  bool IsLeaf() const { return kind <= Kind::Value; }
};

// An owner is the address of a record, or of the `Object` base of a node or component.
struct FieldInfo {
  std::string_view name;
  const TypeInfo* type;
  // A property goes through a getter and a setter: the visitor sees a temporary.
  bool isProperty;
  void (*access)(void* owner, bool writes, ValueVisitor visit);

  void Read(const void* owner, FunctionRef<void(const void*)> visit) const;
  void Edit(void* owner, ValueVisitor visit) const { access(owner, true, visit); }
};

struct MethodInfo {
  std::string_view name;
  const TypeInfo* argument;  // Null when it takes none.
  void (*invoke)(void* owner, ValueVisitor fillArgument);

  void Call(void* owner, const Json& argumentValue, const ReferenceResolver* references = nullptr) const;
};

// The base class's entries come first.
struct FieldTable {
  std::string_view name;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // The record's `Validate`, if it has one. It runs after reading JSON and throws on bad content.
  void (*validate)(const void* record) = nullptr;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
};

// The tables of component classes are found at run time, so that a derived class need not see the classes
// that its base's fields point to.
void RegisterTable(const std::type_info& type, const FieldTable& (*table)());
const FieldTable& RegisteredTable(const std::type_info& type);

// Without namespaces and enclosing classes.
std::string ShortTypeName(const std::type_info& type);
// With them, as in "karvoss::Node".
std::string QualifiedTypeName(const std::type_info& type);

// Copies in depth; every reference passes through `remap`.
void CopyFields(const FieldTable& table, const void* from, void* to, FunctionRef<Object*(Object*)> remap);

// Turns the text of a reference into the objects it may mean.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  virtual void Resolve(std::string_view path, const TypeInfo& type, void* reference) const = 0;
  // The paths that "Parent/*" stands for.
  virtual std::vector<std::string> Expand(std::string_view pattern) const = 0;
};

// Members that are left out or null keep their values; an unknown one throws, naming its place. Without a
// resolver, references can only name templates.
void ReadJson(const TypeInfo& type, void* value, const Json& json,
              const ReferenceResolver* references = nullptr);
void ReadJsonFields(const FieldTable& table, void* owner, const Json& json,
                    const ReferenceResolver* references = nullptr);
// References are written as their object's path, for people to read.
Json WriteJson(const TypeInfo& type, const void* value);
Json WriteJsonFields(const FieldTable& table, const void* owner);

}  // namespace karvoss
