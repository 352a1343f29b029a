#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace karvoss::Norvane::Car2D {

class Car2DModuleBase;

// Saves the settings of all modules on a car to an XML file, and loads them back, for preparing car
// templates. The files are in the folder `DataFolder()`; a file name that names a folder is refused.
class Car2DModulesSettings : public Component {
 public:
  // One module's settings: its full type name, such as "Norvane.Car2D.Modules.Engine", and their XML.
  struct SaveCar {
    std::string type;
    std::string data;
    KV_RECORD(SaveCar, type, data);
  };

  std::vector<Ref<Car2DModuleBase>> modules;

  static std::filesystem::path DataFolder();

  // Found on first use, and kept.
  const std::vector<Ref<Car2DModuleBase>>& _modules();

  void Save(const std::string& fileName);
  void Save(Ref<Car2DModuleBase> module, const std::string& fileName);
  // Each module that a record names takes its settings and is initialised anew.
  void Load(const std::string& fileName);
  void Load(Ref<Car2DModuleBase> module, const std::string& fileName);

  // A module's settings are its fields that hold values: not its references, properties or callbacks.
  static std::string ToXMLParse(const Car2DModuleBase& module);
  static void FromXMLParse(const std::string& xml, Car2DModuleBase& module);
  static std::string FullTypeName(const Car2DModuleBase& module);
  // The last part of a path.
  static std::string removeFolderNames(std::string fullPath);

  static void WriteInFile(const std::string& xml, const std::string& fileName);
  static std::string ReadFromFile(const std::string& fileName);

 private:
  static std::filesystem::path PathOf(const std::string& fileName);
  std::vector<SaveCar> ReadRecords(const std::string& fileName);
  void WriteRecords(const std::vector<SaveCar>& records, const std::string& fileName);

  // For content, which cannot pick among overloads.
  void SaveAll(std::string fileName) { Save(fileName); }
  void LoadAll(std::string fileName) { Load(fileName); }

  bool found_ = false;

  KV_FIELDS(Car2DModulesSettings, Component, (Save, SaveAll), (Load, LoadAll));
};

}  // namespace karvoss::Norvane::Car2D
