// The second half of loading: a plan becomes nodes and components.
#pragma once

#include "platform/scene/format/node_plan.h"
#include "platform/scene/tree_builder.h"

namespace karvoss {

// Each fault is logged with its file and node, and the building goes on. The plans must outlive the builder.
class PlanBuilder {
 public:
  Ref<Node> AddTree(const NodePlan& plan, int layer = 0) { return AddNode(plan, {}, layer); }
  // Once all trees are there, since fields may refer to any of them.
  TreeBuilder& ReadFields();

 private:
  struct Unread {
    Ref<Component> component;
    const Json* fields;
    const NodePlan* plan;
  };

  Ref<Node> AddNode(const NodePlan& plan, Ref<Node> parent, int layer);
  void AddMember(const NodePlan& plan, Ref<Node> node, const Json::Member& member);

  TreeBuilder tree_;
  std::vector<Unread> unread_;
};

}  // namespace karvoss
