/*
 * Turns values into XML and back by walking their TypeInfo. Write and Read are the recursive
 * centres: they branch on the kind, go through field tables and list items, and end at LeafText
 * and ReadLeaf. Both directions take their names from ElementName and the axes of vectors and
 * colours from NumbersOf, so a change to either alters what existing documents mean. The public
 * functions wrap this in a pugixml document that lives for one call.
 */
#include "platform/reflect/xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/log/log.h"
#include "platform/text/format.h"
#include "platform/time/date_time.h"

namespace karvoss {
namespace {

using Kind = TypeInfo::Kind;

// Unchecked: the caller must have matched T to the value's kind.
template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}

// What a value is called where no field names it.
std::string ElementName(const TypeInfo& type) {
  switch (type.kind) {
    case Kind::Bool: return "boolean";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::String: return "string";
    case Kind::Enum: return std::string(type.enumNames().TypeName());
    case Kind::Vec2: return "Vector2";
    case Kind::Vec3: return "Vector3";
    case Kind::Vec4: return "Vector4";
    case Kind::Quat: return "Quaternion";
    case Kind::Record: return std::string(type.table().name);
    case Kind::Shared: return ElementName(type.element());
    case Kind::List: {
      const std::string item = ElementName(type.element());
      // A list of floats is "ArrayOfFloat", and a list of such lists is "ArrayOfArrayOfFloat".
      return "ArrayOf" + ToUpper(item.substr(0, 1)) + item.substr(1);
    }
    // Colours, references and classes with their own FromJson end here.
    default: return *type.type == typeid(DateTime) ? "dateTime" : ShortTypeName(*type.type);
  }
}

using NamedNumbers = std::vector<std::pair<const char*, float*>>;

// Vectors, rotations and colours are written as one element for each of their numbers.
NamedNumbers NumbersOf(Kind kind, void* value) {
  // The pointers lead into the value itself, so one list serves both to write the numbers and to
  // read them in place.
  const auto xyzw = [](auto& four) -> NamedNumbers {
    return {{"x", &four.x}, {"y", &four.y}, {"z", &four.z}, {"w", &four.w}};
  };
  switch (kind) {
    case Kind::Vec2: return {{"x", &As<Vec2>(value).x}, {"y", &As<Vec2>(value).y}};
    case Kind::Vec3: return {{"x", &As<Vec3>(value).x}, {"y", &As<Vec3>(value).y}, {"z", &As<Vec3>(value).z}};
    case Kind::Vec4: return xyzw(As<Vec4>(value));
    case Kind::Quat: return xyzw(As<Quat>(value));
    case Kind::Color: {
      Color& color = As<Color>(value);
      return {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}};
    }
    // An empty list tells Write and Read that the kind is not made of numbers.
    default: return {};
  }
}

// The shortest text that reads back as the same number.
template <class Real>
std::string RealText(Real value) {
  // XML Schema's spellings, which ReadReal matches exactly, capitals included.
  if (std::isnan(value)) return "NaN";
  return std::isinf(value) ? (value > 0 ? "INF" : "-INF") : fmt::format("{}", value);
}

std::string LeafText(const TypeInfo& type, void* value) {
  if (type.kind == Kind::Float) return RealText(As<float>(value));
  if (type.kind == Kind::Double) return RealText(As<double>(value));
  const Json json = type.toJson(value);
  // A JSON string gives its bare characters, without quotes or escapes; anything else gives its
  // JSON text.
  return json.IsString() ? json.AsString() : json.Dump();
}

void Write(pugi::xml_node parent, std::string_view name, const TypeInfo& type, void* value);

void WriteFields(pugi::xml_node element, const FieldTable& table, void* owner) {
  for (const FieldInfo& field : table.fields) {
    field.access(owner, false, [&](void* member) { Write(element, field.name, *field.type, member); });
  }
}

void Write(pugi::xml_node parent, std::string_view name, const TypeInfo& type, void* value) {
  if (type.kind == Kind::Reference) throw Failure("{}: a reference cannot be written as XML", name);
  if (type.kind == Kind::Shared) {
    // A shared record is written under the field's own name, with no element around it. An empty
    // pointer writes nothing, so reading the document back leaves that field as it was.
    if (type.size(value))
      type.visitItem(value, 0, [&](void* item) { Write(parent, name, type.element(), item); });
    return;
  }
  // Copied into a string because pugixml wants a terminated name, which a string_view does not
  // promise.
  pugi::xml_node element = parent.append_child(std::string(name).c_str());
  if (type.kind == Kind::Record) {
    WriteFields(element, type.table(), value);
  } else if (type.kind == Kind::List) {
    const std::string itemName = ElementName(type.element());
    for (size_t index = 0; index < type.size(value); ++index) {
      type.visitItem(value, index, [&](void* item) { Write(element, itemName, type.element(), item); });
    }
  } else if (const NamedNumbers numbers = NumbersOf(type.kind, value); !numbers.empty()) {
    // A Vec2 of 0.5 and 2.5 in a field named size becomes <size><x>0.5</x><y>2.5</y></size>. Each
    // number comes back into Write as a float and takes the branch below.
    for (const auto& [axis, number] : numbers) Write(element, axis, TypeOf<float>(), number);
  } else {
    element.text() = LeafText(type, value).c_str();
  }
}

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view expected) {
  if (!value) throw Failure("\"{}\" is not {}", text, expected);
  return *value;
}

template <class Real>
Real ReadReal(std::string_view text, std::optional<Real> (*parse)(std::string_view)) {
  using Limits = std::numeric_limits<Real>;
  if (text == "NaN") return Limits::quiet_NaN();
  if (text == "INF" || text == "-INF") return text == "INF" ? Limits::infinity() : -Limits::infinity();
  return Required(parse(text), text, "a number");
}

bool ReadFlag(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw Failure("\"{}\" is not true or false", text);
}

void ReadLeaf(const TypeInfo& type, void* value, std::string_view untrimmed) {
  const std::string_view text = Trim(untrimmed);
  switch (type.kind) {
    case Kind::Bool: As<bool>(value) = ReadFlag(text); break;
    case Kind::Int: As<int>(value) = Required(ParseInt(text), text, "a whole number"); break;
    case Kind::Long: As<int64_t>(value) = Required(ParseInt64(text), text, "a whole number"); break;
    case Kind::Float: As<float>(value) = ReadReal(text, ParseFloat); break;
    case Kind::Double: As<double>(value) = ReadReal(text, ParseDouble); break;
    // Strings take the text before trimming, since spaces at their ends are content.
    case Kind::String: As<std::string>(value) = untrimmed; break;
    case Kind::Reference: throw Failure("a reference cannot be read from XML");
    // Enumerations and classes with their own FromJson receive the trimmed text as a JSON string.
    default: type.fromJson(value, std::string(text));
  }
}

void Read(pugi::xml_node element, const TypeInfo& type, void* value);

void ReadList(pugi::xml_node element, const TypeInfo& type, void* list) {
  const std::string itemName = ElementName(type.element());
  const auto items = element.children(itemName.c_str());
  // Emptying the list first makes every item start from its defaults. Resized straight from three
  // items to two, a vector would keep two old ones, and members absent from the XML would show
  // their former values.
  type.resize(list, 0);
  // Counts only the children that bear the item's name; others are passed over.
  type.resize(list, static_cast<size_t>(std::distance(items.begin(), items.end())));
  size_t index = 0;
  for (const pugi::xml_node item : items) {
    // For an array of three, five items fill three slots and the last two are ignored, while two
    // items leave the third slot at its default.
    if (index == type.size(list)) break;  // An array keeps its length.
    type.visitItem(list, index++, [&](void* slot) { Read(item, type.element(), slot); });
  }
}

void ReadFields(pugi::xml_node element, const FieldTable& table, void* owner) {
  // Goes by the document's order, not the table's, so fields may come in any order. When an
  // element is repeated, the later one is read over the earlier.
  for (const pugi::xml_node child : element.children()) {
    const FieldInfo* field = table.FindField(child.name());
    if (field) field->Edit(owner, [&](void* member) { Read(child, *field->type, member); });
  }
}

void Read(pugi::xml_node element, const TypeInfo& type, void* value) {
  if (type.kind == Kind::Record) {
    ReadFields(element, type.table(), value);
  } else if (type.kind == Kind::List) {
    ReadList(element, type, value);
  } else if (type.kind == Kind::Shared) {
    // Always a new record: members absent from the XML get their defaults, not the old record's
    // values.
    type.resize(value, 1);
    type.visitItem(value, 0, [&](void* record) { Read(element, type.element(), record); });
  } else if (const NamedNumbers numbers = NumbersOf(type.kind, value); !numbers.empty()) {
    for (const auto& [axis, number] : numbers) {
      // A missing axis keeps its number, so a Vec3 with only a y element changes in y alone.
      if (const pugi::xml_node child = element.child(axis)) Read(child, TypeOf<float>(), number);
    }
  } else {
    try {
      ReadLeaf(type, value, element.text().get());
    } catch (const Failure& failure) {
      // Only the leaf's own failure is caught, so the path is added once and not again at each
      // level above. It reads like "/Level/size/x".
      throw Failure("{}: {}", element.path(), failure.what());
    }
  }
}

// The node returned belongs to `document`, which the caller must keep for as long as it uses the
// node.
pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view text) {
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (result) return document.document_element();
  const auto line = std::ranges::count(text.substr(0, static_cast<size_t>(result.offset)), '\n') + 1;
  throw Failure("line {}: {}", line, result.description());
}

std::string DocumentText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ");
  return std::move(text).str();
}

pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view text, std::string_view name) {
  const pugi::xml_node root = ParseRoot(document, text);
  if (root.name() != name) throw Failure("the root is <{}>, not <{}>", root.name(), name);
  return root;
}

}  // namespace

std::string WriteXml(const TypeInfo& type, const void* value) {
  pugi::xml_document document;
  // The tables have one way of reaching a field, for reading and writing alike; nothing is changed here.
  Write(document, ElementName(type), type, const_cast<void*>(value));
  return DocumentText(document);
}

void ReadXml(const TypeInfo& type, void* value, std::string_view text) {
  pugi::xml_document document;
  // Parsing and the check of the root come before the first change, so malformed text or a wrong
  // root leaves the value untouched. A leaf that fails later leaves the fields before it changed.
  Read(ParseRoot(document, text, ElementName(type)), type, value);
}

std::string WriteXmlFields(const FieldTable& table, const void* owner, std::string_view root) {
  pugi::xml_document document;
  WriteFields(document.append_child(std::string(root).c_str()), table, const_cast<void*>(owner));
  return DocumentText(document);
}

void ReadXmlFields(const FieldTable& table, void* owner, std::string_view text, std::string_view root) {
  pugi::xml_document document;
  ReadFields(ParseRoot(document, text, root), table, owner);
}

std::string XmlRootName(std::string_view text) {
  pugi::xml_document document;
  // The name is copied into the returned string before the document that owns it goes.
  return ParseRoot(document, text).name();
}

}  // namespace karvoss
