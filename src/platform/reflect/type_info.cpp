/*
 * Copies records through their type-erased field tables, and finds tables and entries by type or
 * by name. CopyFields opens each field of both owners and passes the pair to CopyValue, which
 * recurses through records, lists and shared records down to leaves and references. Tables reach
 * the shared map through RegisterTable, which has to run before RegisteredTable is asked for that
 * type.
 */
#include "platform/reflect/type_info.h"

#include <cxxabi.h>

#include <typeindex>

#include "platform/log/log.h"

namespace karvoss {
namespace {

std::unordered_map<std::type_index, const FieldTable& (*)()>& Tables() {
  // Built on first use, so that a RegisterTable call made while other globals are being set up
  // finds a live map.
  static std::unordered_map<std::type_index, const FieldTable& (*)()> tables;
  return tables;
}

// From the back, so that a class's own entry hides its base's.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
  return found == entries.rend() ? nullptr : &*found;
}

void CopyValue(const TypeInfo& type, const void* from, void* to, FunctionRef<Object*(Object*)> remap) {
  if (type.IsLeaf()) {
    type.assign(to, from);
  } else if (type.kind == TypeInfo::Kind::Record) {
    CopyFields(type.table(), from, to, remap);
  } else if (type.kind == TypeInfo::Kind::Reference) {
    type.pointAt(to, remap(type.target(from)));
  } else {
    // Sizing comes first because visitItem needs the slot to exist. For a shared pointer that
    // holds a record it also makes a new record, so the copy does not share the source's.
    type.resize(to, type.size(from));
    for (size_t i = 0; i < type.size(from); ++i) {
      type.visitItem(const_cast<void*>(from), i, [&](void* source) {
        type.visitItem(to, i, [&](void* copy) { CopyValue(type.element(), source, copy, remap); });
      });
    }
  }
}

}  // namespace

void FieldInfo::Read(const void* owner, FunctionRef<void(const void*)> visit) const {
  access(const_cast<void*>(owner), false, [visit](void* value) { visit(value); });
}

void MethodInfo::Call(void* owner, const Json& argumentValue, const ReferenceResolver* references) const {
  invoke(owner, [&](void* value) { ReadJson(*argument, value, argumentValue, references); });
}

const FieldInfo* FieldTable::FindField(std::string_view fieldName) const {
  return FindNamed(fields, fieldName);
}

const MethodInfo* FieldTable::FindMethod(std::string_view methodName) const {
  return FindNamed(methods, methodName);
}

void RegisterTable(const std::type_info& type, const FieldTable& (*table)()) { Tables()[type] = table; }

const FieldTable& RegisteredTable(const std::type_info& type) {
  const auto found = Tables().find(type);
  if (found == Tables().end())
    throw Failure("{} lists fields but lacks its KV_REGISTER", ShortTypeName(type));
  return found->second();
}

std::string QualifiedTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return demangled ? demangled.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  // For "karvoss::Ref<karvoss::Node>" the search runs back from the '<' to the colon before "Ref",
  // giving "Ref<karvoss::Node>". Without a colon, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

void CopyFields(const FieldTable& table, const void* from, void* to, FunctionRef<Object*(Object*)> remap) {
  for (const FieldInfo& field : table.fields) {
    field.Read(from, [&](const void* source) {
      // Nested in Read because a property's value is a temporary, good only during the visit.
      field.Edit(to, [&](void* copy) { CopyValue(*field.type, source, copy, remap); });
    });
  }
}

}  // namespace karvoss
