#pragma once

#include <vector>

#include "platform/log/log.h"

namespace karvoss {

// The node of that name which lies least deep among and below the given ones; null when there is none. Two at
// the same depth throw, since content should not depend on their order. `childrenOf` appends a node's
// children.
template <class TreeNode, class ChildrenOf>
TreeNode* FindNearest(std::vector<TreeNode*> level, std::string_view name, ChildrenOf childrenOf) {
  while (!level.empty()) {
    TreeNode* found = nullptr;
    for (TreeNode* node : level) {
      if (node->name != name) continue;
      if (found) throw Failure("more than one node is called \"{}\"; give a longer path", name);
      found = node;
    }
    if (found) return found;
    std::vector<TreeNode*> below;
    for (TreeNode* node : level) childrenOf(*node, below);
    level = std::move(below);
  }
  return nullptr;
}

// Takes the first step off a path.
inline std::string_view TakeStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

}  // namespace karvoss
