/*
 * Loads and unloads whole scenes on request. Load and Unload only queue; CarryOutRequests does the
 * work. A load is planned first, then in Single mode the old scenes are destroyed, and then the
 * new nodes are built and onLoaded is called. An unload picks its roots by the scene name they
 * carry. The first entry of loadedScenes is the active scene.
 */
#include "platform/scene/scenes.h"

#include "platform/resources/resources.h"
#include "platform/scene/format/plan_builder.h"
#include "platform/scene/templates.h"

namespace karvoss {

Event<const std::string&, LoadMode> Scenes::onLoaded;

namespace {

struct Request {
  std::shared_ptr<SceneLoad> load;
  std::string unload;
};

// Objects made before the first load need a scene to be destroyed with.
const std::string kNoScene = "(none)";

std::vector<Request> requests;
std::vector<std::string> loadedScenes;
KV_RESETS(requests, loadedScenes);
KV_ON_RESET([] { Scenes::onLoaded.Clear(); });

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::optional<std::string> PathOf(std::string_view name) {
  for (const std::string& path : Resources::List("", kSceneExtension)) {
    if (SameName(NameOf(path), name)) return path;
  }
  return std::nullopt;
}

// Disable and destroy hooks may spawn objects, which must go too.
void DestroyRoots(FunctionRef<bool(Node&)> doomed) {
  // Each pass walks a list taken beforehand, so a root in it may since have died or been given a
  // parent. Passes repeat until one destroys nothing.
  for (bool again = true; again;) {
    again = false;
    for (const Ref<Node>& root : Node::Roots()) {
      if (!root || root->Parent() || !doomed(*root)) continue;
      root->DestroyNow();
      again = true;
    }
  }
}

void CarryOutUnload(const std::string& name) {
  // Nodes kept across scenes have an empty scene name, which unloading "" would otherwise match.
  DestroyRoots([&](Node& root) { return !name.empty() && SameName(root.SceneName(), name); });
  std::erase_if(loadedScenes, [&](const std::string& scene) { return SameName(scene, name); });
}

void CarryOutLoad(const SceneLoad& load) {
  const std::optional<std::string> path = PathOf(load.scene);
  if (!path) return Log::Error("there is no scene \"{}\"", load.scene);
  // Planned before anything is destroyed, so that a scene without a plan leaves the current ones
  // standing.
  const std::optional<NodePlan> plan = PlanScene(*path);
  if (!plan) return;
  if (load.mode == LoadMode::Single) {
    // Before the destruction: what dies now stays readable until the change after this one.
    Objects::Reclaim();
    // Spares the roots kept across scenes, whose scene name is empty. kNoScene is not empty, so
    // nodes filed under it go as well.
    DestroyRoots([](Node& root) { return !root.SceneName().empty(); });
    loadedScenes.clear();
  }
  const std::string name = NameOf(*path);
  loadedScenes.push_back(name);
  PlanBuilder builder;
  for (const NodePlan& tree : plan->children) builder.AddTree(tree);
  builder.ReadFields().FinishAsScene(name);
  Guarded(nullptr, [&] { Scenes::onLoaded(name, load.mode); });
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
  requests.push_back({.load = std::make_shared<SceneLoad>(std::move(name), mode)});
  return requests.back().load;
}

void Scenes::Unload(std::string name) { requests.push_back({.unload = std::move(name)}); }

const std::string& Scenes::Active() { return loadedScenes.empty() ? kNoScene : loadedScenes.front(); }

const std::vector<std::string>& Scenes::Loaded() { return loadedScenes; }

bool Scenes::IsLoaded(std::string_view name) {
  return std::ranges::any_of(loadedScenes,
                             [name](const std::string& scene) { return SameName(scene, name); });
}

bool Scenes::Exists(std::string_view name) { return PathOf(name).has_value(); }

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names = Resources::List("", kSceneExtension);
  std::ranges::transform(names, names.begin(), NameOf);
  return names;
}

void Scenes::CarryOutRequests() {
  // Swapped out first, so that requests made by hooks meanwhile wait for the next call, as does a
  // load that is still held back.
  for (const Request& request : std::exchange(requests, {})) {
    if (!request.load) {
      CarryOutUnload(request.unload);
    } else if (request.load->allowActivation) {
      CarryOutLoad(*request.load);
      request.load->progress = 1;
      request.load->done = true;
    } else if (request.load.use_count() > 1) {  // Otherwise nobody is left to allow it.
      request.load->progress = SceneLoad::kReady;
      requests.push_back(request);
    }
  }
}

void Scenes::DestroyEverything() {
  // Scene objects go before the kept ones, so their hooks still find those alive. Reclaim comes
  // last because it frees only what is already destroyed.
  DestroyRoots([](Node& root) { return !root.SceneName().empty(); });
  DestroyRoots([](Node&) { return true; });
  Templates::DestroyAll();
  Objects::Reclaim();
}

}  // namespace karvoss
