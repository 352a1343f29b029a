/*
 * Indexes the files of the mounted folders by relative name and turns them into shared assets
 * through the registered loaders. Mount fills the index that every lookup by name goes through, so
 * it must come before any load by path. Load and LoadInline share one cache, keyed by asset kind
 * and by path or dumped description. Loaders that throw on a file are caught in LoadFile and
 * logged, while those given inline JSON throw to the caller.
 */
#include "platform/resources/resources.h"

#include "platform/log/log.h"
#include "platform/scene/layers.h"
#include "platform/storage/files.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;

struct Loader {
  AssetKey kind;
  std::string extension;
  AssetLoader load;
};

// Built on first call, because KV_ASSET and KV_CONFIG add loaders during static initialization, in
// no fixed order between files.
std::vector<Loader>& Loaders() {
  static std::vector<Loader> loaders;
  return loaders;
}

// Only files found here can be loaded, so no path can reach beyond the content.
std::map<std::string, fs::path, std::less<>> files;
// A null value is kept too: it marks a path that is being loaded, or one that gave nothing.
std::map<std::pair<AssetKey, std::string>, std::shared_ptr<void>> cache;
// Several classes may try one file; its syntax error is reported once.
std::set<std::string> malformed;
bool eager = false;
KV_RESETS(cache, malformed, eager);

std::shared_ptr<void> LoadFile(const Loader& loader, std::string_view path) {
  const std::string name = std::string(path) + loader.extension;
  const auto file = files.find(name);
  if (file == files.end() || malformed.contains(name)) return nullptr;
  try {
    return loader.load({std::string(path), file->second});
  } catch (const std::exception& error) {
    malformed.insert(name);
    Log::Write({LogKind::Error, error.what(), name});
    return nullptr;
  }
}

void ReadSetting(std::string_view name, void (*apply)(const Json&)) {
  try {
    if (const auto text = Resources::ReadText(name)) apply(Json::Parse(*text));
  } catch (const std::exception& error) {
    Log::Write({LogKind::Error, error.what(), std::string(name)});
  }
}

// The path has already lost ".json", so "Door.rig.json" arrives as "Door.rig", still has an
// extension and is not plain.
bool IsPlainJson(const std::string& path) { return !fs::path(path).has_extension(); }

// A configuration file that no class claims has a misspelt type.
void LoadConfigFile(const std::string& path) {
  const std::string name = path + ".json";
  // Load returns null for a class whose type name differs, so trying each ".json" loader finds the
  // one that accepts the file.
  const auto claims = [&](const Loader& loader) {
    return loader.extension == ".json" && Resources::Load(loader.kind, path);
  };
  try {
    const Json json = Json::Parse(*Resources::ReadText(name));
    // A file without "type" passes silently. The malformed set is asked last because the claims
    // may fill it, and a fault logged there needs no second message.
    if (!json.Find("type") || std::ranges::any_of(Loaders(), claims) || malformed.contains(name)) return;
    Log::Write(
        {LogKind::Error, fmt::format("there is no configuration type {}", json.At("type").Dump()), name});
  } catch (const std::exception& error) {
    Log::Write({LogKind::Error, error.what(), name});
  }
}

}  // namespace

std::string AssetSource::Bytes() const {
  if (inlineJson) throw Failure("this kind of asset cannot be written inline");
  std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) throw Failure("the file cannot be read");
  return std::move(*bytes);
}

Json AssetSource::ParseJson() const { return inlineJson ? *inlineJson : Json::Parse(Bytes()); }

void Resources::Mount(const std::vector<fs::path>& folders) {
  files.clear();
  for (const fs::path& folder : folders) {
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
      // Keys are relative to their folder, so "ui/Icon.svg" in a later folder replaces the entry
      // of an earlier one.
      if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = entry.path();
    }
  }
  ReadSetting("Palette.json", &Color::SetPalette);
  ReadSetting("Layers.json", &Layers::SetNames);
}

std::vector<fs::path> Resources::PackagedFolders() {
  // Drops the program's name and its directory: "/opt/game/bin/run" gives "/opt/game".
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share" / "karvoss";
  const fs::path root = fs::exists(installed) ? installed : prefix;
  // The order matters to Mount: a file in "data" hides one of the same name in "baked".
  return {root / "baked", root / "data"};
}

std::shared_ptr<void> Resources::Load(AssetKey kind, std::string_view path) {
  // Entered first, so that an asset which includes itself finds nothing instead of recursing.
  const auto [entry, isNew] = cache.try_emplace({kind, std::string(path)});
  // A cached null also returns here, so a missing or malformed file is not tried again for this
  // kind.
  if (!isNew) return entry->second;
  for (const Loader& loader : Loaders()) {
    // The first loader to give an asset wins. Loaders may load further assets meanwhile; the entry
    // stays valid because inserting into a std::map moves no element.
    if (loader.kind == kind && !entry->second) entry->second = LoadFile(loader, path);
  }
  return entry->second;
}

std::shared_ptr<void> Resources::LoadInline(AssetKey kind, const Json& description) {
  // If the loader throws, the entry stays null and, unlike in Load, the next call tries again.
  std::shared_ptr<void>& asset = cache[{kind, description.Dump()}];
  if (asset) return asset;
  const auto loader = std::ranges::find_if(Loaders(), [kind](const Loader& candidate) {
    // A suffix test, so a kind registered with ".rig.json" can be written inline as well as one
    // with ".json".
    return candidate.kind == kind && candidate.extension.ends_with(".json");
  });
  if (loader == Loaders().end()) throw Failure("this kind of asset cannot be written inline");
  return asset = loader->load({.inlineJson = &description});
}

bool Resources::Exists(AssetKey kind, std::string_view path) {
  return std::ranges::any_of(Loaders(), [&](const Loader& loader) {
    return loader.kind == kind && files.contains(std::string(path) + loader.extension);
  });
}

std::optional<fs::path> Resources::FindFile(std::string_view name) {
  const auto file = files.find(name);
  return file == files.end() ? std::nullopt : std::optional(file->second);
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
  const auto file = FindFile(name);
  return file ? ReadWholeFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  // The added slash keeps "ui" from matching "uikit/Icon.svg".
  const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
  std::vector<std::string> paths;
  for (const auto& [name, file] : files) {
    if (name.starts_with(prefix) && name.ends_with(extension))
      paths.push_back(name.substr(0, name.size() - extension.size()));
  }
  return paths;
}

void Resources::LoadEverything() {
  eager = true;
  for (const Loader& loader : Loaders()) {
    // Plain ".json" files wait for the loop below, which also reports a type that no loader
    // accepts.
    if (loader.extension == ".json") continue;
    for (const std::string& path : List("", loader.extension)) Load(loader.kind, path);
  }
  for (const std::string& path : List("", ".json")) {
    if (IsPlainJson(path)) LoadConfigFile(path);
  }
}

bool Resources::LoadsEagerly() { return eager; }

bool Resources::AddLoader(AssetKey kind, std::string extension, AssetLoader loader) {
  Loaders().push_back({kind, std::move(extension), std::move(loader)});
  return true;
}

std::optional<Json> Resources::ConfigFields(const AssetSource& source, std::string_view type) {
  Json json = source.ParseJson();
  // An inline description needs no "type", since the field that holds it has already fixed the
  // kind.
  if (!source.inlineJson && json.At("type").AsString() != type) return std::nullopt;
  json.Take("type");
  return json;
}

}  // namespace karvoss
