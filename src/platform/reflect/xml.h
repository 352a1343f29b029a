// Records as XML, for saves and level files. The root is named after the record ("ArrayOf" and that name for
// a list), with one element for each field, in the table's order. List items are named after their type, and
// enumerations are written by name.
#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/type_of.h"

namespace karvoss {

std::string WriteXml(const TypeInfo& type, const void* value);
// Absent elements keep their values and unknown ones are skipped. Throws, naming the element, on malformed
// text, another root or a value that cannot be read; the value may then be half changed.
void ReadXml(const TypeInfo& type, void* value, std::string_view text);
// The given fields of an owner (see FieldInfo), under a root of the given name; for a table that is a part of
// a class's own.
std::string WriteXmlFields(const FieldTable& table, const void* owner, std::string_view root);
// Like ReadXml.
void ReadXmlFields(const FieldTable& table, void* owner, std::string_view text, std::string_view root);
// Throws on malformed text.
std::string XmlRootName(std::string_view text);

template <class T>
std::string ToXml(const T& value) {
  return WriteXml(TypeOf<T>(), &value);
}

template <class T>
T FromXml(std::string_view text) {
  T value{};
  ReadXml(TypeOf<T>(), &value, text);
  return value;
}

}  // namespace karvoss
