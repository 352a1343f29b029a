#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Assembles trees of nodes out of sight. No hook runs before one of the finishing calls, so all fields and
// references are in place by then.
class TreeBuilder {
 public:
  // Without a parent the node starts a new tree.
  Ref<Node> AddNode(std::string name, Ref<Node> parent);
  static Ref<Component> AddComponent(Ref<Node> node, const ComponentClass& type);
  static void SetLayer(Ref<Node> node, int layer) { node->layer_ = layer; }

  const std::vector<Ref<Node>>& Trees() const { return trees_; }

  // Under the parent, or at the top of the active scene. `place` is called for each tree once it is there,
  // before the creation hooks.
  void Finish(Ref<Node> parent, const std::function<void(Ref<Node>)>& place = {});
  void FinishAsScene(const std::string& scene);
  void FinishAsTemplate();

 private:
  void Attach(Ref<Node> parent, const std::string& scene);
  void RunLoadedHooks();
  void Activate();

  std::vector<Ref<Node>> trees_;
};

}  // namespace karvoss
