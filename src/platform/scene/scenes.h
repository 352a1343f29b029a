#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/callback.h"

namespace karvoss {

enum class LoadMode { Single, Additive };

// A load that has been asked for.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  std::string scene;
  LoadMode mode = LoadMode::Single;
  // While false, the load waits with its progress at kReady.
  bool allowActivation = true;
  float progress = 0;
  // Also set when the scene could not be loaded; that is logged, and the old scene stays.
  bool done = false;
};

// A scene is the file "<name>.scene.json" in any folder of the content; letter case does not matter. Loads
// and unloads are carried out at the beginning of the next frame, in the order in which they were asked for.
class Scenes {
 public:
  // A single load destroys all loaded scenes and becomes the active one.
  static std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
  static void Unload(std::string name);

  // The scene that receives new objects.
  static const std::string& Active();
  static const std::vector<std::string>& Loaded();
  static bool IsLoaded(std::string_view name);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();

  // After the scene's creation hooks, before its start hooks.
  static Event<const std::string&, LoadMode> onLoaded;

  // Destroys and frees every object, those kept across scenes and the templates too.
  static void DestroyEverything();

 private:
  friend class Frames;
  static void CarryOutRequests();
};

}  // namespace karvoss
