/*
 * Walks the trees below the scene roots depth first, a parent before its children, and an inactive
 * node hides everything below it. The lookups for a single node run the same full walk and then
 * take its first hit, so they cost as much as finding all matches.
 */
#include "platform/scene/search.h"

namespace karvoss {
namespace {

void Collect(Ref<Node> node, FunctionRef<bool(const Node&)> matches, std::vector<Ref<Node>>& found) {
  if (!node->IsActiveInScene()) return;
  if (matches(*node)) found.push_back(node);
  for (const Ref<Node>& child : node->ChildrenView()) Collect(child, matches, found);
}

Ref<Node> FirstOf(const std::vector<Ref<Node>>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

std::vector<Ref<Node>> FindNodes(FunctionRef<bool(const Node&)> matches) {
  std::vector<Ref<Node>> found;
  for (const Ref<Node>& root : Node::Roots()) Collect(root, matches, found);
  return found;
}

Ref<Node> FindNamed(std::string_view name) {
  return FirstOf(FindNodes([name](const Node& node) { return node.name == name; }));
}

Ref<Node> FindTagged(std::string_view tag) { return FirstOf(FindAllTagged(tag)); }

std::vector<Ref<Node>> FindAllTagged(std::string_view tag) {
  return FindNodes([tag](const Node& node) { return node.tag == tag; });
}

}  // namespace karvoss
