/*
 * Makes trees of nodes from template files, from Json and from existing trees. The first two turn
 * their source into a NodePlan, add the nodes, then read the fields and finish the tree.
 * TreeCopier also works in two passes: nodes and components first, fields second. Templates loaded
 * by path share one root through a map that lasts until DestroyAll.
 */
#include "platform/scene/templates.h"

#include "platform/scene/format/plan_builder.h"

namespace karvoss {
namespace {

std::map<std::string, Ref<Node>, std::less<>> loadedTemplates;

class TreeCopier {
 public:
  explicit TreeCopier(Ref<Node> source) : root_(CopyNode(source, {})) {
    const auto remap = [this](Object* target) {
      const auto copy = copies_.find(target);
      return copy == copies_.end() ? target : copy->second;
    };
    // Fields wait until the whole tree is copied, so that a reference to a node or component
    // further down already has its copy on record. A target outside the tree is not in the map and
    // is kept as it is.
    for (const auto& [from, to] : components_) CopyFields(from->Fields(), from, to, remap);
  }

  Ref<Node> Finish(Ref<Node> parent, const std::function<void(Ref<Node>)>& place = {}) {
    builder_.Finish(parent, place);
    return root_;
  }

 private:
  Ref<Node> CopyNode(Ref<Node> source, Ref<Node> parent) {
    const Ref<Node> copy = builder_.AddNode(source->name, parent);
    copies_[&*source] = &*copy;
    copy->tag = source->tag;
    TreeBuilder::SetLayer(copy, source->Layer());
    copy->SetActive(source->IsActive());
    copy->SetLocalPosition(source->LocalPosition());
    copy->SetLocalRotation(source->LocalRotation());
    copy->SetLocalScale(source->LocalScale());
    for (const Ref<Component>& component : source->ComponentsView()) {
      components_.emplace_back(&*component, &*TreeBuilder::AddComponent(copy, component->Class()));
      copies_.insert(components_.back());
    }
    for (const Ref<Node>& child : source->ChildrenView()) CopyNode(child, copy);
    return copy;
  }

  TreeBuilder builder_;
  std::unordered_map<Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
  // Must stay the last member: its initializer runs CopyNode, which already uses the three above.
  Ref<Node> root_;
};

}  // namespace

Ref<Node> Templates::Load(std::string_view path) {
  if (const auto found = loadedTemplates.find(path); found != loadedTemplates.end()) return found->second;
  // Entered first, so that a template which fails does so once and one that refers to itself finds itself.
  Ref<Node>& root = loadedTemplates[std::string(path)];
  const std::optional<NodePlan> plan = PlanTemplate(path);
  if (!plan) return {};
  PlanBuilder builder;
  // Set before the fields are read, since a field may ask for this same path.
  root = builder.AddTree(*plan);
  builder.ReadFields().FinishAsTemplate();
  return root;
}

Ref<Node> Templates::Build(const Json& description, Ref<Node> parent) {
  const NodePlan plan = PlanNode(description);
  PlanBuilder builder;
  const Ref<Node> root = builder.AddTree(plan, parent ? parent->Layer() : 0);
  builder.ReadFields().Finish(parent);
  return root;
}

void Templates::DestroyAll() {
  // The map is emptied first, so a later load reads its file again. Paths without a file hold an
  // empty root.
  for (const auto& [path, root] : std::exchange(loadedTemplates, {})) {
    if (root) root->DestroyNow();
  }
}

Ref<Node> Instantiate(Ref<Node> source, Ref<Node> parent) { return TreeCopier(source).Finish(parent); }

Ref<Node> Instantiate(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent) {
  // The world pose is set once the copy hangs under its parent. `OnLoaded` has run by then and
  // still saw the source's local pose.
  return TreeCopier(source).Finish(parent, [&](Ref<Node> copy) {
    copy->SetPosition(position);
    copy->SetRotation(rotation);
  });
}

}  // namespace karvoss
