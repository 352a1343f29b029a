/*
 * Turns the JSON of scenes and templates into a tree of NodePlan. PlanOne handles one description:
 * it declares the parameters, plans the template underneath through PlanTemplateUse, and lets
 * Apply lay the description's own members, children and edits over that. Apply and PlanChildren
 * lead back to PlanOne, so errors collect node names and template paths on their way up. A Scope
 * carries the variables down by copy, and a template starts with a fresh one.
 */
#include "platform/scene/format/node_plan.h"

#include "platform/resources/resources.h"
#include "platform/scene/format/nearest.h"
#include "platform/scene/format/variables.h"

namespace karvoss {
namespace {

struct SceneFile {
  Json root;
};

struct TemplateFile {
  Json root;
};

template <class File>
std::shared_ptr<File> LoadFile(const AssetSource& source) {
  return std::make_shared<File>(source.ParseJson());
}

KV_ASSET(SceneFile, std::string(kSceneExtension), &LoadFile<SceneFile>);
KV_ASSET(TemplateFile, std::string(kTemplateExtension), &LoadFile<TemplateFile>);

constexpr int kDeepestTemplateNesting = 24;

// The members that steer the planning and are not passed on.
const std::set<std::string_view> kDirectives{"name",   "template", "with", "params",   "edit",
                                             "repeat", "step",     "if",   "children", "fragment"};

// What a description is planned against. PlanOne takes it by value, so parameters declared for one
// node reach its children but not its siblings.
struct Scope {
  std::string file;
  Json variables = Json::Object{};
  int depth = 0;

  Json Read(const Json& description, std::string_view member) const {
    return Substitute(description.Or(member, {}), variables);
  }
};

// Empty lists and objects count as true, and so does the text "false".
bool IsTruthy(const Json& value) { return !value.IsNull() && value != false && value != 0 && value != ""; }

// Fallbacks are worked out in order, so one may use those declared before it: in {"a": 2, "b":
// "$(a * 2)"} b becomes 4. Given values are stored as they are, since the caller has already
// substituted them in its own scope.
void DeclareParameters(const Json& description, const Json& given, Scope& scope) {
  const Json parameters = description.Or("params", Json::Object{});
  for (const auto& [name, fallback] : parameters.Members()) {
    const Json* value = given.Find(name);
    scope.variables.Set(name, value ? *value : Substitute(fallback, scope.variables));
  }
  if (given.IsNull()) return;
  for (const auto& [name, value] : given.Members()) {
    if (!parameters.Find(name)) throw Failure("{} has no parameter \"{}\"", scope.file, name);
  }
}

NodePlan PlanOne(const Json& description, Scope scope, const Json& parameters = {});
void PlanChildren(const Json& description, const Scope& scope, std::vector<NodePlan>& plans);

NodePlan PlanTemplateUse(const std::string& path, const Json& parameters, int depth) {
  // Depth grows by one here and by one more in PlanOne, so templates nested from a scene count 1,
  // 3, 5 and so on, and a use that would count 25 throws. This ends the recursion of a template
  // that uses itself.
  if (depth > kDeepestTemplateNesting) throw Failure("the template \"{}\" contains itself", path);
  const auto file = Resources::Load<TemplateFile>(path);
  if (!file) throw Failure("there is no usable template \"{}\"", path);
  try {
    NodePlan plan =
        PlanOne(file->root, {.file = path + std::string(kTemplateExtension), .depth = depth + 1}, parameters);
    // A template without a name takes the last step of its path: "ui/Button" gives "Button". The
    // node that uses it can still set another, as its own description is applied afterwards.
    if (!file->root.Find("name")) plan.name = path.substr(path.rfind('/') + 1);
    return plan;
  } catch (const Failure& error) {
    // At depth 0 the caller is PlanTemplate, which logs under this very template, so the path is
    // not added.
    if (depth == 0) throw;
    throw Failure("in {}: {}", path, error.what());
  }
}

// Each step is searched below the node found by the step before, so "Panel/Label" finds the
// nearest Label at any depth under the nearest Panel.
NodePlan& FindInPlan(NodePlan& root, std::string_view path) {
  const auto childrenOf = [](NodePlan& plan, std::vector<NodePlan*>& children) {
    for (NodePlan& child : plan.children) children.push_back(&child);
  };
  NodePlan* plan = &root;
  for (std::string_view rest = path; !rest.empty();) {
    std::vector<NodePlan*> children;
    childrenOf(*plan, children);
    plan = FindNearest(children, TakeStep(rest), childrenOf);
    if (!plan) throw Failure("there is no \"{}\" to edit", path);
  }
  return *plan;
}

// Compares addresses, since several nodes may share a name. Erasing moves the later siblings, so
// the pointer must not be used afterwards.
void Remove(NodePlan& root, const NodePlan* unwanted) {
  const auto found = std::ranges::find(root.children, unwanted, [](const NodePlan& child) { return &child; });
  if (found != root.children.end()) return void(root.children.erase(found));
  for (NodePlan& child : root.children) Remove(child, unwanted);
}

// Lays a description over a plan: members merge, children are appended, edits reach into the tree.
void Apply(const Json& description, const Scope& scope, NodePlan& plan) {
  plan.file = scope.file;
  if (description.Find("name")) plan.name = scope.Read(description, "name").AsString();
  Json members = Json::Object{};
  for (const auto& [name, value] : description.Members()) {
    if (!kDirectives.contains(name)) members.Set(name, value);
  }
  plan.members.Merge(Substitute(members, scope.variables));
  // Children come before edits, so an edit can also reach those just added.
  PlanChildren(description, scope, plan.children);
  const Json* edits = description.Find("edit");
  if (!edits) return;
  // Edits take effect one after another, so a later path sees what earlier ones renamed or
  // removed. Null removes the node; anything else is applied in the current scope, not in that of
  // the template the node came from.
  for (const auto& [path, changes] : edits->Members()) {
    NodePlan& target = FindInPlan(plan, Substitute(path, scope.variables).AsString());
    changes.IsNull() ? Remove(plan, &target) : Apply(changes, scope, target);
  }
}

NodePlan PlanOne(const Json& description, Scope scope, const Json& parameters) {
  try {
    // Comes first, because "template" and "with" may use the parameters.
    DeclareParameters(description, parameters, scope);
    const Json base = scope.Read(description, "template");
    NodePlan plan = base.IsNull()
                        ? NodePlan{}
                        : PlanTemplateUse(base.AsString(), scope.Read(description, "with"), scope.depth + 1);
    Apply(description, scope, plan);
    return plan;
  } catch (const Failure& error) {
    // The name is quoted as written, which works even when a variable in it is what failed.
    const Json* name = description.Find("name");
    if (!name || !name->IsString()) throw;
    throw Failure("{}: {}", name->AsString(), error.what());
  }
}

// One scope for each copy that "repeat" asks for: a count, or a list of values or of sets of variables.
std::vector<Scope> Repetitions(const Json& description, const Scope& scope) {
  // Read in the outer scope, so a nested repeat can depend on the i or item of the one around it.
  const Json repeat = scope.Read(description, "repeat");
  if (repeat.IsNull()) return {scope};
  std::vector<Scope> scopes(repeat.IsArray() ? repeat.Items().size() : std::max(repeat.AsInt(), 0), scope);
  for (int i = 0; i < std::ssize(scopes); ++i) {
    Json& variables = scopes[i].variables;
    variables.Set("i", i);
    variables.Set("n", i + 1);
    if (!repeat.IsArray()) continue;
    variables.Set("item", repeat.At(i));
    if (!repeat.At(i).IsObject()) continue;
    // Set last, so a member called i, n or item replaces the value set above.
    for (const auto& [name, value] : repeat.At(i).Members()) variables.Set(name, value);
  }
  return scopes;
}

void PlanChildren(const Json& description, const Scope& scope, std::vector<NodePlan>& plans) {
  const Json* children = description.Find("children");
  if (!children) return;
  for (const Json& child : children->Items()) {
    // Counts only the copies that are made: with a step of [2, 0, 0] and three repeats, the middle
    // one dropped by "if", the offsets along x are 0 and 2.
    float steps = 0;
    for (const Scope& copy : Repetitions(child, scope)) {
      if (child.Find("if") && !IsTruthy(copy.Read(child, "if"))) continue;
      Json& members = plans.emplace_back(PlanOne(child, copy)).members;
      if (!child.Find("step")) continue;
      const Vec3 offset = FromJson<Vec3>(copy.Read(child, "step")) * steps++;
      // The offset is added to the copy's own position, which may come from its template; without
      // one, 0 is assumed.
      members.Set("position", ToJson(FromJson<Vec3>(members.Or("position", 0)) + offset));
    }
  }
}

// Only a Failure becomes a log entry and an empty result; other exceptions pass on to the caller.
std::optional<NodePlan> Logged(const std::string& file, FunctionRef<NodePlan()> plan) {
  try {
    return plan();
  } catch (const Failure& error) {
    Log::Write({LogKind::Error, error.what(), file});
    return std::nullopt;
  }
}

}  // namespace

std::optional<NodePlan> PlanScene(std::string_view path) {
  const auto scene = Resources::Load<SceneFile>(path);
  if (!scene) return std::nullopt;
  const std::string file = fmt::format("{}{}", path, kSceneExtension);
  return Logged(file, [&] {
    scene->root.AllowOnly({"template", "with", "params", "edit", "children"});
    return PlanOne(scene->root, {.file = file});
  });
}

std::optional<NodePlan> PlanTemplate(std::string_view path) {
  // Asked for first, because PlanTemplateUse throws when there is no such template, and Logged
  // would then report it as an error.
  if (!Resources::Load<TemplateFile>(path)) return std::nullopt;
  return Logged(fmt::format("{}{}", path, kTemplateExtension),
                [&] { return PlanTemplateUse(std::string(path), {}, 0); });
}

// There is no file to name, so "(code)" takes its place in messages.
NodePlan PlanNode(const Json& description) { return PlanOne(description, {.file = "(code)"}); }

// Reads the member as written, without substitution, so only a literal true counts.
bool IsFragment(std::string_view templatePath) {
  const auto file = Resources::Load<TemplateFile>(templatePath);
  return file && file->root.Or("fragment", false) == true;
}

}  // namespace karvoss
