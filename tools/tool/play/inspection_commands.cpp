// Looking at the game, and the short cuts that set up a test.
#include "platform/app/application.h"
#include "platform/scene/calls.h"
#include "platform/scene/format/references.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "platform/text/format.h"
#include "tool/play/on_screen.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

// Levels printed below a single root, which is itself level 0, so 3 prints four levels.
constexpr int kTreeDepth = 3;

// The two belong together: info reads and edits only the object it was looked up for. The owner is
// a bare pointer, so a caller holds its Ref to the node while using the pair.
struct FoundField {
  Object* owner;
  const FieldInfo* info;
};

// "Class.field", or a field of the node itself.
FoundField FindField(Ref<Node> node, const std::string& name) {
  // The node's own fields are tried first, so a component is searched only for names the node
  // lacks.
  if (const FieldInfo* info = TableOf<Node>().FindField(name)) return {&*node, info};
  const std::vector<std::string> parts = Split(name, '.');
  for (const Ref<Component>& component : node->ComponentsView()) {
    const FieldInfo* info =
        component->ClassName() == parts.front() ? component->Fields().FindField(parts.back()) : nullptr;
    // The first component of that class with the field wins; a second of the same class cannot be
    // reached by this name.
    if (info) return {&*component, info};
  }
  throw Failure("{} has no field \"{}\"", node->Path(), name);
}

Json ReadField(Words& words) {
  const std::string path = words.Text();
  const Ref<Node> node = OnScreen::FindNode(path);
  const std::string name = words.Text();
  // A missing node gives a null value and a note instead of a failure, but only after the field's
  // name has been taken from the words too.
  if (!node) {
    Script::NoteAbsent(path);
    return {};
  }
  // The letters index the vector: 'y' - 'x' is 1, the second coordinate. They are checked before
  // FindField, so these three need no field behind them.
  if (name == "x" || name == "y" || name == "z") return node->Position()[name[0] - 'x'];
  const FoundField field = FindField(node, name);
  Json value;
  field.info->Read(field.owner, [&](const void* stored) { value = WriteJson(*field.info->type, stored); });
  return value;
}

void WriteField(Words& words) {
  // Unlike ReadField, this throws when the node is missing, since a write that went nowhere would
  // leave the test set up wrongly.
  const Ref<Node> node = OnScreen::NodeAt(words.Text());
  const FoundField field = FindField(node, words.Text());
  const PathResolver references(node);
  field.info->Edit(field.owner,
                   [&](void* stored) { ReadJson(*field.info->type, stored, words.Value(), &references); });
}

void CallMethod(Words& words) {
  // A braced initialiser is evaluated from left to right, so the words are taken in the order
  // target, method, argument. The argument is optional, and the closing parentheses make the call
  // at once.
  Call{.target = OnScreen::NodeAt(words.Text()),
       .call = words.Text(),
       .with = words.IsEmpty() ? Json() : words.Value()}();
}

void Load(Words& words) {
  Playthrough::BeginWith("");
  // Taken in a statement of its own, because the order in which a function's arguments are
  // evaluated is not fixed and "additive" must be looked for after the name.
  const std::string scene = words.Text();
  Scenes::Load(scene, words.Skip("additive") ? LoadMode::Additive : LoadMode::Single);
  Playthrough::Step();
}

void Spawn(Words& words) {
  Playthrough::BeginWith("");
  const Json what = words.Value();
  // A value that is no object is taken as a template: "Crate" becomes {"template": "Crate"}.
  // Without "under" the parent is null.
  Templates::Build(what.IsObject() ? what : Json::Object{{"template", what}},
                   words.Skip("under") ? OnScreen::NodeAt(words.Text()) : nullptr);
}

// Prints a parent before its children, indented by two spaces a level, and calls itself until
// `depth` reaches `deepest`; switched-off nodes are listed too.
void PrintTree(Ref<Node> node, int depth, int deepest) {
  std::vector<std::string> classes;
  for (const Ref<Component>& component : node->ComponentsView()) classes.push_back(component->ClassName());
  const Vec3 at = node->Position();
  fmt::print("{:{}}{}{} ({:.1f}, {:.1f}, {:.1f}) {}\n", "", 2 * depth, node->name,
             node->IsActive() ? "" : " [off]", at.x, at.y, at.z, Join(classes, " "));
  if (depth == deepest) return;
  for (const Ref<Node>& child : node->ChildrenView()) PrintTree(child, depth + 1, deepest);
}

void Tree(Words& words) {
  const std::vector<Ref<Node>> roots =
      words.IsEmpty() ? Node::Roots() : std::vector{OnScreen::NodeAt(words.Text())};
  // A depth can only follow a path, since without words all roots are printed. Several roots get
  // one level below each, to keep the list short.
  const int deepest = TruncateToInt(words.NumberOr(roots.size() == 1 ? kTreeDepth : 1));
  for (const Ref<Node>& root : roots) PrintTree(root, 0, deepest);
}

// A bare name goes to the build's folder of screenshots.
void Shoot(Words& words) {
  const std::string name = words.Text();
  // Found from the running program, not the working directory: for /b/bin/tool the two parent
  // steps give /b, hence /b/shots.
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "shots";
  // A name that ends in .png is used as a path just as given; "menu" becomes menu.png in the
  // folder of shots.
  Playthrough::Screenshot(name.ends_with(".png") ? std::filesystem::path(name) : folder / (name + ".png"));
}

KV_SCRIPT_QUERY("text", [](Words& words) -> Json { return OnScreen::ShowsText(words.Text()); });
// A target or path that names nothing is noted, so that a check that it is hidden, off or none cannot pass on
// a typo.
std::string Target(Words& words) {
  std::string target = words.Text();
  if (!OnScreen::Exists(target)) Script::NoteAbsent(target);
  return target;
}

// Stricter than Target: only a node's path counts here, not a label's text or a developer's
// control.
std::string NodePath(Words& words) {
  std::string path = words.Text();
  if (OnScreen::NodesAt(path).empty()) Script::NoteAbsent(path);
  return path;
}

KV_SCRIPT_QUERY("visible", [](Words& words) -> Json { return OnScreen::IsVisible(Target(words)); });
KV_SCRIPT_QUERY("tappable",
                [](Words& words) -> Json { return OnScreen::TapPoint(Target(words)).has_value(); });
// Takes the word directly instead of through Target, because naming nothing is the very answer
// asked for and must not be noted.
KV_SCRIPT_QUERY("absent", [](Words& words) -> Json { return !OnScreen::Exists(words.Text()); });
KV_SCRIPT_QUERY("overlap", [](Words& words) -> Json {
  // Read first so that the two targets cannot swap places in the words.
  const std::string first = words.Text();
  return OnScreen::Overlap(first, words.Text());
});
KV_SCRIPT_QUERY("clipped", [](Words&) -> Json { return Join(OnScreen::ClippedTexts(), " | "); });
KV_SCRIPT_QUERY("raw", [](Words&) -> Json { return Join(OnScreen::RawTexts(), " | "); });
KV_SCRIPT_QUERY("dead-buttons", [](Words&) -> Json { return Join(OnScreen::DeadButtons(), " | "); });
KV_SCRIPT_QUERY("active", [](Words& words) -> Json {
  // A missing node has been noted by now and answers false; a path that names several makes
  // FindNode throw.
  const Ref<Node> node = OnScreen::FindNode(NodePath(words));
  return node && node->IsActiveInScene();
});
// Several matches are fine here, unlike in "active"; only those active in the scene are counted.
KV_SCRIPT_QUERY("count", [](Words& words) -> Json { return OnScreen::CountActive(NodePath(words)); });
KV_SCRIPT_QUERY("field", &ReadField);
KV_SCRIPT_QUERY("scene", [](Words&) -> Json { return Scenes::Active(); });
KV_SCRIPT_QUERY("loaded", [](Words& words) -> Json { return Scenes::IsLoaded(words.Text()); });
KV_SCRIPT_QUERY("time-scale", [](Words&) -> Json { return Time::Scale(); });
KV_SCRIPT_QUERY("logged", [](Words& words) -> Json { return Playthrough::WasLogged(words.Text()); });
KV_SCRIPT_QUERY("quitting", [](Words&) -> Json { return Application::IsQuitRequested(); });

KV_SCRIPT_COMMAND("shot", &Shoot);
KV_SCRIPT_COMMAND("list", [](Words&) { fmt::print("{}", OnScreen::Describe()); });
KV_SCRIPT_COMMAND("tree", &Tree);
KV_SCRIPT_COMMAND("allow-error", [](Words& words) { Playthrough::AllowError(words.Text()); });
KV_SCRIPT_COMMAND("load", &Load);
KV_SCRIPT_COMMAND("spawn", &Spawn);
KV_SCRIPT_COMMAND("set-field", &WriteField);
KV_SCRIPT_COMMAND("call", &CallMethod);

}  // namespace
}  // namespace karvoss
