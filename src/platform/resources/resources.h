// The packaged content, by path. Paths have no extension: the asset's class implies it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/type_of.h"
#include "platform/state/process_state.h"

namespace karvoss {

// Tells asset classes apart even where they are only declared.
using AssetKey = const void*;
template <class T>
inline char kAssetKeyOf = 0;

// What a loader reads: a file, or an object written inline in other content. Loaders throw on bad input.
struct AssetSource {
  std::string path;  // As asked for; empty when inline.
  std::filesystem::path file;
  const Json* inlineJson = nullptr;

  std::string Bytes() const;
  Json ParseJson() const;
};

using AssetLoader = std::function<std::shared_ptr<void>(const AssetSource&)>;

class Resources {
 public:
  // Where the content is; later folders hide the files of earlier ones. Also reads the palette and layers.
  static void Mount(const std::vector<std::filesystem::path>& folders);
  // The written and the baked content that belong to this program.
  static std::vector<std::filesystem::path> PackagedFolders();

  // Loaded once and then shared. Missing, or of another class: nothing, silently. Malformed: nothing, and one
  // error that names the file.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(&kAssetKeyOf<T>, path));
  }
  static std::shared_ptr<void> Load(AssetKey kind, std::string_view path);
  // Equal descriptions share one asset.
  static std::shared_ptr<void> LoadInline(AssetKey kind, const Json& description);
  static bool Exists(AssetKey kind, std::string_view path);

  // These two take a file name with its extension.
  static std::optional<std::filesystem::path> FindFile(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view name);
  // The paths of the files with that extension in and below a folder ("" for all), sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  // Loads every file that some asset class can read. From then on `Asset` fields load when they are read, so
  // that their faults are reported with the place that names them.
  static void LoadEverything();
  static bool LoadsEagerly();

  static bool AddLoader(AssetKey kind, std::string extension, AssetLoader loader);

  template <class... Records>
  static bool AddConfigs() {
    return (AddLoader(&kAssetKeyOf<Records>, ".json", &LoadConfig<Records>) && ...);
  }

 private:
  template <class Record>
  static std::shared_ptr<void> LoadConfig(const AssetSource& source) {
    const std::optional<Json> fields = ConfigFields(source, TableOf<Record>().name);
    if (!fields) return nullptr;
    auto record = std::make_shared<Record>();
    ReadJsonFields(TableOf<Record>(), record.get(), *fields);
    return record;
  }
  // Nothing when the file names another type.
  static std::optional<Json> ConfigFields(const AssetSource& source, std::string_view type);
};

}  // namespace karvoss

// Teaches `Resources` a class of asset: KV_ASSET(Texture, ".svg", &LoadSvg), with a loader that takes an
// AssetSource and returns a shared pointer. A class may have several extensions. For .cpp files.
#define KV_ASSET(Class, extension, ...)                          \
  [[maybe_unused]] static const bool KV_JOIN(kAsset, __LINE__) = \
      ::karvoss::Resources::AddLoader(&::karvoss::kAssetKeyOf<Class>, extension, __VA_ARGS__)

// Makes these records loadable from "<path>.json", a file with their fields and "type": "<the class's name>".
#define KV_CONFIG(...)                                            \
  [[maybe_unused]] static const bool KV_JOIN(kConfig, __LINE__) = \
      ::karvoss::Resources::AddConfigs<__VA_ARGS__>()
