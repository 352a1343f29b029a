#pragma once

#include "platform/scene/node.h"

namespace karvoss {

// Reads the paths by which content refers to nodes; docs/scene-format.md gives the rules.
class PathResolver final : public ReferenceResolver {
 public:
  // `trees` are searched when nothing is found within the origin's own.
  explicit PathResolver(Ref<Node> origin, std::span<const Ref<Node>> trees = {})
      : origin_(origin), trees_(trees) {}

  // Throws when the path leads nowhere.
  Ref<Node> Find(std::string_view path) const;

  void Resolve(std::string_view path, const TypeInfo& type, void* reference) const override;
  std::vector<std::string> Expand(std::string_view pattern) const override;

 private:
  Node* FindOutwards(std::string_view name) const;

  Ref<Node> origin_;
  std::span<const Ref<Node>> trees_;
};

}  // namespace karvoss
