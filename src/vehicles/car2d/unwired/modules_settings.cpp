/*
 * Saves the settings of a car's modules to an XML file and loads them back. Each module becomes a
 * record of its type name and an inner XML text made from the settings part of its field table.
 * Loading matches records to modules by that type name, writes the fields and then runs Init, so
 * that what Init derives from them is renewed. Both directions build the table with SettingsOf, so
 * they agree on which fields belong to a record.
 */
#include "vehicles/car2d/unwired/modules_settings.h"

#include "platform/reflect/xml.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "vehicles/car2d/module_base.h"

namespace karvoss::Norvane::Car2D {
namespace {

using Kind = TypeInfo::Kind;

constexpr std::string_view kOwnNamespace = "karvoss::";

bool HoldsValues(const TypeInfo& type) {
  switch (type.kind) {
    case Kind::Reference: return false;
    case Kind::List:
    // A list or shared value counts by its element, so a list of references is refused like a
    // single one.
    case Kind::Shared: return HoldsValues(type.element());
    case Kind::Record:
      // One reference at any depth rules out the whole record.
      return std::ranges::all_of(type.table().fields,
                                 [](const FieldInfo& field) { return HoldsValues(*field.type); });
    default: return true;
  }
}

// The mirror record of a module's kind: the part of its field table that holds settings.
FieldTable SettingsOf(const Car2DModuleBase& module) {
  FieldTable settings;
  settings.name = module.Fields().name;
  for (const FieldInfo& field : module.Fields().fields) {
    if (!field.isProperty && HoldsValues(*field.type)) settings.fields.push_back(field);
  }
  return settings;
}

const Object* OwnerOf(const Car2DModuleBase& module) { return &module; }

}  // namespace

KV_REGISTER(Car2DModulesSettings);

std::filesystem::path Car2DModulesSettings::DataFolder() { return Profile::File("car-modules"); }

const std::vector<Ref<Car2DModuleBase>>& Car2DModulesSettings::_modules() {
  // Searched once, even if nothing is found, so modules have to be on the node before the first
  // save or load that asks for the list.
  if (!std::exchange(found_, true)) modules = node->GetAll<Car2DModuleBase>();
  return modules;
}

std::string Car2DModulesSettings::FullTypeName(const Car2DModuleBase& module) {
  std::string name = QualifiedTypeName(typeid(module));
  // karvoss::Norvane::Car2D::Modules::Engine becomes Norvane.Car2D.Modules.Engine. Stored records
  // are matched by this text, so renaming a class or its namespace cuts them off.
  if (name.starts_with(kOwnNamespace)) name.erase(0, kOwnNamespace.size());
  for (size_t colons = name.find("::"); colons != name.npos; colons = name.find("::"))
    name.replace(colons, 2, ".");
  return name;
}

std::string Car2DModulesSettings::ToXMLParse(const Car2DModuleBase& module) {
  const FieldTable settings = SettingsOf(module);
  return WriteXmlFields(settings, OwnerOf(module), settings.name);
}

void Car2DModulesSettings::FromXMLParse(const std::string& xml, Car2DModuleBase& module) {
  const FieldTable settings = SettingsOf(module);
  // The cast only undoes the const that OwnerOf adds; the module itself came in as a non-const
  // reference.
  ReadXmlFields(settings, const_cast<Object*>(OwnerOf(module)), xml, settings.name);
}

std::string Car2DModulesSettings::removeFolderNames(std::string fullPath) {
  for (size_t slash = fullPath.find('/'); slash != fullPath.npos; slash = fullPath.find('/')) {
    fullPath.erase(0, slash + 1);
  }
  return fullPath;
}

std::filesystem::path Car2DModulesSettings::PathOf(const std::string& fileName) {
  // Reading and writing both get their path here, so neither reaches the disk with a name that
  // fails this check.
  if (!IsPlainFileName(fileName)) throw Failure("\"{}\" is not a plain file name", fileName);
  return DataFolder() / (fileName + ".xml");
}

void Car2DModulesSettings::WriteInFile(const std::string& xml, const std::string& fileName) {
  WriteFileAtomically(PathOf(fileName), xml);
}

std::string Car2DModulesSettings::ReadFromFile(const std::string& fileName) {
  const std::filesystem::path path = PathOf(fileName);
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) throw Failure("Cannot read {}", path.string());
  return std::move(*text);
}

std::vector<Car2DModulesSettings::SaveCar> Car2DModulesSettings::ReadRecords(const std::string& fileName) {
  return FromXml<std::vector<SaveCar>>(ReadFromFile(fileName));
}

void Car2DModulesSettings::WriteRecords(const std::vector<SaveCar>& records, const std::string& fileName) {
  WriteInFile(ToXml(records), fileName);
}

void Car2DModulesSettings::Save(const std::string& fileName) {
  std::vector<SaveCar> records;
  for (const Ref<Car2DModuleBase>& module : _modules())
    records.push_back({FullTypeName(*module), ToXMLParse(*module)});
  WriteRecords(records, fileName);
}

void Car2DModulesSettings::Save(Ref<Car2DModuleBase> module, const std::string& fileName) {
  std::vector<SaveCar> records = ReadRecords(fileName);
  for (SaveCar& record : records) {
    // A type that the file does not hold yet is not added, and the file must be readable already,
    // or ReadRecords throws.
    if (record.type == FullTypeName(*module)) record.data = ToXMLParse(*module);
  }
  WriteRecords(records, fileName);
}

void Car2DModulesSettings::Load(const std::string& fileName) {
  for (const SaveCar& record : ReadRecords(fileName)) {
    for (const Ref<Car2DModuleBase>& module : _modules()) {
      if (FullTypeName(*module) != record.type) continue;
      FromXMLParse(record.data, *module);
      module->Init();
    }
  }
}

void Car2DModulesSettings::Load(Ref<Car2DModuleBase> module, const std::string& fileName) {
  const std::string type = FullTypeName(*module);
  for (const SaveCar& record : ReadRecords(fileName)) {
    if (record.type != type) continue;
    FromXMLParse(record.data, *module);
    // Init runs on each listed module of the type, although only the given one had its fields
    // written.
    for (const Ref<Car2DModuleBase>& same : _modules()) {
      if (FullTypeName(*same) == type) same->Init();
    }
  }
}

}  // namespace karvoss::Norvane::Car2D
