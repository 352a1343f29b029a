/*
 * Nodes are first linked only among themselves, and a finishing call then puts their trees into a
 * scene or marks them as templates. For a scene the order is fixed: attach, run `OnLoaded`, place,
 * activate. Templates are neither attached nor activated, which is why `OnLoaded` is their only
 * hook.
 */
#include "platform/scene/tree_builder.h"

#include "platform/scene/scenes.h"

namespace karvoss {

Ref<Node> TreeBuilder::AddNode(std::string name, Ref<Node> parent) {
  const Ref<Node> node = new Node;
  node->name = std::move(name);
  node->parent_ = parent;
  (parent ? parent->children_ : trees_).push_back(node);
  return node;
}

Ref<Component> TreeBuilder::AddComponent(Ref<Node> node, const ComponentClass& type) {
  const Ref<Component> component = type.create();
  component->class_ = &type;
  component->node = node;
  node->components_.push_back(component);
  return component;
}

void TreeBuilder::Finish(Ref<Node> parent, const std::function<void(Ref<Node>)>& place) {
  Attach(parent ? parent : Ref<Node>{}, Scenes::Active());
  RunLoadedHooks();
  if (place) std::ranges::for_each(trees_, place);
  Activate();
}

void TreeBuilder::FinishAsScene(const std::string& scene) {
  Attach({}, scene);
  RunLoadedHooks();
  Activate();
}

void TreeBuilder::FinishAsTemplate() {
  for (const Ref<Node>& tree : trees_) tree->isTemplate_ = true;
  RunLoadedHooks();
}

void TreeBuilder::Attach(Ref<Node> parent, const std::string& scene) {
  for (const Ref<Node>& tree : trees_) {
    tree->parent_ = parent;
    tree->scene_ = scene;
    tree->inWorld_ = true;
    tree->Siblings().push_back(tree);
    tree->MarkMoved();
  }
}

void TreeBuilder::RunLoadedHooks() {
  // Hidden components are included, so `OnLoaded` also reaches nodes that start out inactive.
  for (const Ref<Node>& tree : trees_) {
    for (const auto& component : tree->GetAllInChildren<Component>(Hidden::Include))
      component->Run(&Component::OnLoaded);
  }
}

void TreeBuilder::Activate() {
  // The changes of all trees are gathered before the first is applied, so that the trees of a
  // scene come alive as one batch and not one after the other.
  std::vector<Ref<Component>> changed;
  for (const Ref<Node>& tree : trees_) tree->CollectActivityChanges(changed);
  Node::ApplyActivityChanges(std::move(changed));
}

}  // namespace karvoss
