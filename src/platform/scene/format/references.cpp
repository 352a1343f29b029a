/*
 * Finds the nodes and components that paths in content refer to. Find picks a starting node from
 * the front of the path and walks the remaining steps with Follow. Resolve builds on it to choose
 * a component, and Expand to turn a star into one path per child. Names are looked up by
 * FindNearest, so two matches at the same depth throw.
 */
#include "platform/scene/format/references.h"

#include "platform/scene/format/nearest.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

void AppendAll(std::span<const Ref<Node>> nodes, std::vector<Node*>& list) {
  for (const Ref<Node>& node : nodes) list.push_back(&*node);
}

Node* FindAmong(std::span<const Ref<Node>> nodes, std::string_view name) {
  std::vector<Node*> level;
  AppendAll(nodes, level);
  return FindNearest(std::move(level), name,
                     [](Node& node, std::vector<Node*>& list) { AppendAll(node.ChildrenView(), list); });
}

bool IsIndex(std::string_view step) { return step.starts_with('[') && step.ends_with(']'); }

Node* Follow(Node& from, std::string_view step) {
  if (step == ".") return &from;
  if (step == "..") return from.Parent().Readable();
  // std::stoi stops at the closing bracket: "[3]" leaves "3]", which reads as 3.
  if (IsIndex(step)) return &*from.Child(std::stoi(std::string(step.substr(1))));
  return FindAmong(from.ChildrenView(), step);
}

}  // namespace

// Widens the search one ancestor at a time: everything below the origin, the origin itself,
// everything below its parent, and so on; the other trees come last.
Node* PathResolver::FindOutwards(std::string_view name) const {
  for (Ref<Node> around = origin_; around; around = around->Parent()) {
    if (Node* found = FindAmong(around->ChildrenView(), name)) return found;
    if (around->name == name) return &*around;
  }
  return FindAmong(trees_, name);
}

Ref<Node> PathResolver::Find(std::string_view path) const {
  std::string_view rest = path;
  Node* node = origin_.Readable();
  if (path.starts_with('@')) {
    const size_t colon = path.find(':');
    // In "@ui/Button:Label" the template is "ui/Button", and Label is searched below its root.
    // Without a colon the root itself is meant.
    node = Templates::Load(path.substr(1, colon - 1)).Readable();
    rest = colon == path.npos ? "" : path.substr(colon + 1);
  } else if (!path.starts_with('.') && !path.starts_with('[')) {
    node = FindOutwards(TakeStep(rest));
  }
  while (node && !rest.empty()) node = Follow(*node, TakeStep(rest));
  if (!node) throw Failure("there is no \"{}\"", path);
  return node;
}

void PathResolver::Resolve(std::string_view path, const TypeInfo& type, void* reference) const {
  if (path.empty()) return void(type.pointAt(reference, nullptr));
  const size_t hash = path.rfind('#');
  int wanted = hash == path.npos ? 1 : std::stoi(std::string(path.substr(hash + 1)));
  const Ref<Node> node = Find(path.substr(0, hash));
  if (type.pointAt(reference, &*node)) return;
  for (const Ref<Component>& component : node->ComponentsView()) {
    if (type.pointAt(reference, &*component) && --wanted == 0) return;
  }
  // For "Car#2" with a single match, pointAt has already stored that match, so the reference is
  // cleared before the failure.
  type.pointAt(reference, nullptr);
  throw Failure("\"{}\" has no {}", path, ShortTypeName(*type.targetType));
}

std::vector<std::string> PathResolver::Expand(std::string_view pattern) const {
  const size_t star = pattern.find('*');
  const std::string parent = star == 0 ? "./" : std::string(pattern.substr(0, star));
  std::vector<std::string> paths;
  for (int i = 0, count = Find(parent)->ChildCount(); i < count; ++i) {
    paths.push_back(fmt::format("{}[{}]{}", parent, i, pattern.substr(star + 1)));
  }
  return paths;
}

}  // namespace karvoss
